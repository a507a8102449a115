#pragma once

#include "platform/Printer.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class QLocale;

namespace korvel {

// The four printed layouts of the working loan.
enum class ReportLayout {
    EntireLoanByAnniversaryYear,  // every row, loan years of 12 rows, 4 a page
    EntireLoanByCalendarYear,     // every row, groups ending after December, 4 a page
    CalendarYear,                 // the rows of one calendar year
    AnniversaryYear,              // the rows of one loan year
};

// Prints one report of the working file's contents and ends the job. `yearText` is the year box's
// text for the single-year layouts; its whole-number part picks the year. The report shows no
// errors: a value that cannot be read is left out, reading stops at the end of the file, and a
// year the loan does not reach prints the title, the loan block, the headings and the totals.
PrintResult printAmortizationReport(Printer& printer, const QByteArray& workFile,
                                    ReportLayout layout, const QString& yearText,
                                    const QLocale& locale);
// The same, the working file read from where `workFile` stands a part at a time (twice), so that
// a long loan costs a row and a page rather than its records.
PrintResult printAmortizationReport(Printer& printer, QIODevice& workFile, ReportLayout layout,
                                    const QString& yearText, const QLocale& locale);

}  // namespace korvel
