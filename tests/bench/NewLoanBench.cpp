// The New Loan Calculation of a 40-year loan: its 480 rows computed and formatted alone, and the
// whole command as the user runs it, into a real folder with the flushed write and the backup.

#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "tests/support/TestDialogs.h"
#include "workfile/LoanValues.h"

#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace korvel;

const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

void computeFortyYears(benchmark::State& bench) {
    const NewLoanTexts input{"Home", "100000", "7.5", "40", "1/15/1997", true};
    const QDate today(1998, 2, 3);
    LoanValues values;
    for (auto _ : bench) {
        NewLoanResult result = computeNewLoan(input, values, enUS(), today);
        benchmark::DoNotOptimize(result.file.data());
    }
    bench.SetBytesProcessed(bench.iterations() *
                            computeNewLoan(input, values, enUS(), today).file.size());
}
BENCHMARK(computeFortyYears);

// Every round replaces workfile.dat and workfile.bak and rewrites korvel.lst, each flushed.
void wholeCommandFortyYears(benchmark::State& bench) {
    QTemporaryDir dir;
    testing::RecordingDialogs dialogs{MessageAnswer::No};
    testing::FixedClock clock{QDate(1998, 2, 3)};
    Program program(Services{systemFileSystem(), dialogs, clock, enUS()}, dir.path());
    program.start();
    MDIForm1& main = program.main();
    main.p.text = "100000";
    main.r.text = "7.5";
    main.YM.text = "40";
    main.d.text = "1/15/1997";
    for (auto _ : bench)
        main.NewLoanCalculation.onClick();
}
BENCHMARK(wholeCommandFortyYears)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
