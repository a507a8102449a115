#pragma once

#include "forms/Form.h"
#include "platform/Files.h"
#include "printing/AmortizationReport.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace korvel {

class WindowServices;

// The year lists of a report window for a term (the term box's text and its unit label) and a
// starting date box: loan years 1 to N and calendar years S to S + N, N rounded up from months and
// down from a fractional number of years. Empty lists when the term or the date cannot be read.
struct PrintYearLists {
    QStringList calendarYears;
    QStringList anniversaryYears;
};
PrintYearLists printYearLists(const QString& term, const QString& unitLabel,
                              const QString& startDate, const QLocale& locale, const QDate& today);

// What the print dialog and the print preview window share: one button per report layout, the two
// year boxes of the single-year layouts and a closing button, under the same names and in the same
// tab order, so that both show the same years and make their reports from the same file. Each
// does its own with the report chosen.
class ReportWindow : public Form {
public:
    struct Captions {
        const char* entireLoanByAnniversaryYear;
        const char* entireLoanByCalendarYear;
        const char* anniversaryYear;
        const char* calendarYear;
        const char* close;
    };

    // The calendar box shows the clock's year, and both lists follow the main window's term and
    // starting date as they are at that moment.
    void load() override;

    Control Command2;  // the entire loan by anniversary year
    Control Command3;  // the entire loan by calendar year
    Control Command5;  // one anniversary year, the one in CAYear
    Control CAYear;
    Control Command4;  // one calendar year, the one in CYear
    Control CYear;
    Control Command1;  // closes the window

protected:
    ReportWindow(WindowServices& program, const QString& name, const QString& caption,
                 const Captions& captions);

    // A report button was clicked.
    virtual void reportChosen(ReportLayout layout) = 0;

    // The year box text a layout reads; empty for the entire-loan layouts.
    QString yearText(ReportLayout layout) const;
    // The working file a report is made from: held when it is no larger than the program's own
    // files, else open to be read a part at a time, so that a file of long fields costs a row and
    // a page. Empty when it cannot be read (the report copes).
    Files::Readable workFile() const;
    // The report of `workFile` (workFile's), from its start each time it is printed.
    static PrintResult printReportOf(Printer& printer, Files::Readable& workFile,
                                     ReportLayout layout, const QString& yearText,
                                     const QLocale& locale);
    // A job that could not be printed says why in a message box.
    void showPrintFailure(const PrintResult& result);

    WindowServices& program_;
};

}  // namespace korvel
