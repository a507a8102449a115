// The program started on an arbitrary workfile.dat (the same bytes also serve as workfile.bak
// and korvel.lst, which start-up reads too), then every command that reads the working file:
// opening years (with the whole-loan scan of the yearly window), Update and its undo, the four
// report layouts, Save As and Open, with the balance chart open and following them all.

#include "chart/frmChart.h"
#include "mainwindow/MDIForm1.h"
#include "printing/frmPrint.h"
#include "program/Program.h"
#include "tests/faults/FaultyFileSystem.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestDialogs.h"
#include "yearitem/YearItem.h"

using namespace korvel;
using namespace korvel::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString folder = QStringLiteral("/data");
    FaultyFileSystem fs;
    fs.put(folder + "/workfile.dat", bytes);
    fs.put(folder + "/workfile.bak", bytes);
    fs.put(folder + "/korvel.lst", bytes);
    RecordingDialogs dialogs;
    FixedClock clock;
    Program program(Services{fs, dialogs, clock, fuzz::enUS()}, folder);
    program.start();
    MDIForm1& main = program.main();
    auto click = [](Control& control) {
        if (control.enabled && control.onClick) control.onClick();
    };
    click(main.BalanceChart);

    // The first years, and the last one a button reaches.
    int last = 0;
    for (int k = 1; k <= 30; ++k) {
        if (main.YearButton(k).enabled) last = k;
    }
    for (int k : {1, 2, last}) {
        if (k >= 1) click(main.YearButton(k));
    }
    if (YearItem* year = program.window<YearItem>()) {
        click(year->NewMP);
        year->e1(0).text = QStringLiteral("100");
        click(year->Command2);
        click(main.UndoUpdate);
    }
    click(main.CurrentYear);

    for (int layout = 0; layout < 4; ++layout) {
        click(main.Print);
        frmPrint* print = program.window<frmPrint>();
        if (!print) break;
        if (!print->CYear.list.isEmpty()) print->CYear.text = print->CYear.list.back();
        Control* buttons[] = {&print->Command2, &print->Command3, &print->Command4,
                              &print->Command5};
        click(*buttons[layout]);
        program.unload(frmPrint::kName);
    }

    // Saving copies the file as it is; opening reads it back as a loan file.
    dialogs.choices = {folder + "/copy.dat", folder + "/copy.dat"};
    click(main.Saveas);
    click(main.Open);
    click(main.Undo);

    // Every text the chart shows, from what the commands left.
    if (frmChart* chart = program.window<frmChart>()) {
        const BalanceChart& data = chart->chart();
        for (int i : {0, data.fileMonths - 1, data.fileMonths, int(data.months.size()) - 1})
            chart->monthTip(i);
        for (int j = 0; j < int(data.years.size()); ++j)
            chart->yearTip(j);
        chart->balanceTicks(6);
        chart->yearAmountTicks(4);
        chart->dateTicks(12);
    }
    return 0;
}
