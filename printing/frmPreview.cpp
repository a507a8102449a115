#include "printing/frmPreview.h"

#include "forms/Hourglass.h"
#include "forms/Program.h"
#include "printing/ReportWindow.h"

namespace korvel {

frmPreview::frmPreview(Program& program) : Form(kName, "Print Preview"), program_(program) {
    setTabOrder({&Command1, &Command2, &Command3, &Command5, &CAYear, &Command4, &CYear});
    Command2.onClick = [this] { previewReport(ReportLayout::EntireLoanByAnniversaryYear); };
    Command3.onClick = [this] { previewReport(ReportLayout::EntireLoanByCalendarYear); };
    Command4.onClick = [this] { previewReport(ReportLayout::CalendarYear); };
    Command5.onClick = [this] { previewReport(ReportLayout::AnniversaryYear); };
    Command1.onClick = [this] { program_.unload(kName); };
}

void frmPreview::load() {
    loadReportYears(program_, CYear, CAYear);
}

void frmPreview::previewReport(ReportLayout layout) {
    const QString year = reportYearText(layout, CYear, CAYear);
    PrintResult result;
    {
        Hourglass hourglass(*this);
        // Read once: the preview may render the job again (a new page setup, its own print
        // button), and every rendering must show the same loan.
        const QByteArray workFile = reportWorkFile(program_);
        const QLocale locale = program_.locale();
        result = program_.dialogs().printPreview(Caption, [&](Printer& printer) {
            return printAmortizationReport(printer, workFile, layout, year, locale);
        });
    }
    if (!result.printed) showPrintFailure(program_, result);
}

}  // namespace korvel
