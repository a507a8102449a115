/*
 * Carries one print job from the button click to the closing of the dialog. The year is taken from
 * its box and the output file checked before the job begins; the result is then reported, and
 * unloading comes last on every path, whether the job was refused, failed or printed.
 */
#include "printing/frmPrint.h"

#include "forms/Hourglass.h"
#include "forms/ReplaceGuard.h"
#include "forms/WindowServices.h"

#include <QCoreApplication>

namespace korvel {

frmPrint::frmPrint(WindowServices& program)
    : ReportWindow(
          program, kName, QT_TRANSLATE_NOOP("frmPrint", "Print Loan Amortization Table"),
          {.entireLoanByAnniversaryYear =
               QT_TRANSLATE_NOOP("frmPrint", "Print Entire Loan Based on Anniversary Year"),
           .entireLoanByCalendarYear =
               QT_TRANSLATE_NOOP("frmPrint", "Print Entire Loan Based on Calendar Year"),
           .anniversaryYear = QT_TRANSLATE_NOOP("frmPrint", "Print A Specific Aniversary Year"),
           .calendarYear = QT_TRANSLATE_NOOP("frmPrint", "Print A Specific Calendar Year"),
           .close = QT_TRANSLATE_NOOP("frmPrint", "Cancel")}) {}

void frmPrint::printReport(ReportLayout layout) {
    const QString year = yearText(layout);
    // An empty string means the output file may be written. The check stands before beginJob, so a
    // refused job is never started.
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
        // The inner block ends the hourglass, the printer and the hold on the working file before
        // a message box opens or the window is unloaded.
        Hourglass hourglass(*this);
        Files::Readable report = workFile();
        std::unique_ptr<Printer> printer = program_.printing().beginJob();
        result = printReportOf(*printer, report, layout, year, program_.locale());
    }
    if (!result.printed) {
        showPrintFailure(result);
    } else if (!result.savedAs.isEmpty()) {
        // A job that was printed but names no saved file closes the dialog without a message.
        program_.showMessage(
            QCoreApplication::translate("frmPrint", "The report was saved as '%1'.")
                .arg(result.savedAs));
    }
    // Nothing may touch this window once it is unloaded.
    program_.unload(kName);
}

}  // namespace korvel
