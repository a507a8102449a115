#include "printing/frmPrint.h"

#include "forms/Hourglass.h"
#include "forms/Program.h"

namespace korvel {

frmPrint::frmPrint(Program& program)
    : Form(kName, "Print Loan Amortization Table"), program_(program) {
    setTabOrder({&Command1, &Command2, &Command3, &Command5, &CAYear, &Command4, &CYear});
    Command2.onClick = [this] { printReport(ReportLayout::EntireLoanByAnniversaryYear); };
    Command3.onClick = [this] { printReport(ReportLayout::EntireLoanByCalendarYear); };
    Command4.onClick = [this] { printReport(ReportLayout::CalendarYear); };
    Command5.onClick = [this] { printReport(ReportLayout::AnniversaryYear); };
    // Nothing may touch this window once it is unloaded.
    Command1.onClick = [this] { program_.unload(kName); };
}

void frmPrint::load() {
    loadReportYears(program_, CYear, CAYear);
}

void frmPrint::printReport(ReportLayout layout) {
    const QString year = reportYearText(layout, CYear, CAYear);
    PrintResult result;
    {
        Hourglass hourglass(*this);
        const QByteArray workFile = reportWorkFile(program_);
        std::unique_ptr<Printer> printer = program_.printing().beginJob();
        result = printAmortizationReport(*printer, workFile, layout, year, program_.locale());
    }
    if (!result.printed) {
        showPrintFailure(program_, result);
    } else if (!result.savedAs.isEmpty()) {
        program_.showMessage(QStringLiteral("The report was saved as '%1'.").arg(result.savedAs));
    }
    // Nothing may touch this window once it is unloaded.
    program_.unload(kName);
}

}  // namespace korvel
