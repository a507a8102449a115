#include "printing/frmPrint.h"

#include "forms/Hourglass.h"
#include "forms/ReplaceGuard.h"
#include "forms/WindowServices.h"

namespace korvel {

frmPrint::frmPrint(WindowServices& program)
    : ReportWindow(program, kName, QStringLiteral("Print Loan Amortization Table"),
                   {.entireLoanByAnniversaryYear = "Print Entire Loan Based on Anniversary Year",
                    .entireLoanByCalendarYear = "Print Entire Loan Based on Calendar Year",
                    .anniversaryYear = "Print A Specific Aniversary Year",
                    .calendarYear = "Print A Specific Calendar Year",
                    .close = "Cancel"}) {}

void frmPrint::printReport(ReportLayout layout) {
    const QString year = yearText(layout);
    if (const QString refusal =
            refusedReplacement(program_.files().fs(), program_.paths(),
                               program_.printing().outputFile(), ReplacingFor::Print);
        !refusal.isEmpty()) {
        program_.showMessage(refusal);
        // As a job that could not be printed: nothing may touch this window once it is unloaded.
        program_.unload(kName);
        return;
    }
    PrintResult result;
    {
        Hourglass hourglass(*this);
        const QByteArray report = workFile();
        std::unique_ptr<Printer> printer = program_.printing().beginJob();
        result = printAmortizationReport(*printer, report, layout, year, program_.locale());
    }
    if (!result.printed) {
        showPrintFailure(result);
    } else if (!result.savedAs.isEmpty()) {
        program_.showMessage(QStringLiteral("The report was saved as '%1'.").arg(result.savedAs));
    }
    // Nothing may touch this window once it is unloaded.
    program_.unload(kName);
}

}  // namespace korvel
