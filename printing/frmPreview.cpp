#include "printing/frmPreview.h"

#include "forms/Hourglass.h"
#include "forms/WindowServices.h"

namespace korvel {

frmPreview::frmPreview(WindowServices& program)
    : ReportWindow(
          program, kName, QT_TRANSLATE_NOOP("frmPreview", "Print Preview"),
          {.entireLoanByAnniversaryYear =
               QT_TRANSLATE_NOOP("frmPreview", "Preview Entire Loan Based on Anniversary Year"),
           .entireLoanByCalendarYear =
               QT_TRANSLATE_NOOP("frmPreview", "Preview Entire Loan Based on Calendar Year"),
           .anniversaryYear =
               QT_TRANSLATE_NOOP("frmPreview", "Preview A Specific Anniversary Year"),
           .calendarYear = QT_TRANSLATE_NOOP("frmPreview", "Preview A Specific Calendar Year"),
           .close = QT_TRANSLATE_NOOP("frmPreview", "Close")}) {}

void frmPreview::previewReport(ReportLayout layout) {
    const QString year = yearText(layout);
    PrintResult result;
    {
        Hourglass hourglass(*this);
        // Read (or opened) once: the preview may render the job again (a new page setup, its own
        // print button), and every rendering must show the same loan. A file is replaced by a
        // rename, never rewritten in place, so the file kept open stays that loan.
        Files::Readable report = workFile();
        const QLocale locale = program_.locale();
        result = program_.dialogs().printPreview(Caption, [&](Printer& printer) {
            return printReportOf(printer, report, layout, year, locale);
        });
    }
    if (!result.printed) showPrintFailure(result);
}

}  // namespace korvel
