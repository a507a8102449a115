#pragma once

#include "printing/AmortizationReport.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace korvel {

class Control;
class Program;

// The year lists of a report window for a term (the term box's text and its unit label) and a
// starting date box: loan years 1 to N and calendar years S to S + N, N rounded up from months and
// down from a fractional number of years. Empty lists when the term or the date cannot be read.
struct PrintYearLists {
    QStringList calendarYears;
    QStringList anniversaryYears;
};
PrintYearLists printYearLists(const QString& term, const QString& unitLabel,
                              const QString& startDate, const QLocale& locale, const QDate& today);

// What the print dialog and the print preview share, so that both show the same years and make
// their reports from the same file.

// Fills the two year boxes when a report window opens: the calendar box shows the clock's year,
// and both lists follow the main window's term and starting date as they are at that moment.
void loadReportYears(Program& program, Control& calendarYear, Control& anniversaryYear);

// The year box text a layout reads; empty for the entire-loan layouts.
QString reportYearText(ReportLayout layout, const Control& calendarYear,
                       const Control& anniversaryYear);

// The working file a report is made from; empty when it cannot be read (the report copes).
QByteArray reportWorkFile(Program& program);

// A job that could not be printed says why in a message box.
void showPrintFailure(Program& program, const PrintResult& result);

}  // namespace korvel
