/*
 * Fills the year boxes from the main window's term and starting date, and turns the working file
 * into a print job. A layout button calls reportChosen, which the derived window answers by taking
 * yearText, then workFile, then passing both to printReportOf; a result that was not printed goes
 * to showPrintFailure. Year texts and file are handed on as arguments, so a job can be rendered
 * without reading the boxes again.
 */
#include "printing/ReportWindow.h"

#include "forms/WindowServices.h"
#include "mainwindow/MDIForm1.h"
#include "numbers/DateText.h"
#include "numbers/Numbers.h"
#include "printing/ReportText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

// No schedule has more loan years than its 16-bit count of months allows; a longer term typed
// into the box would only make the lists endless.
constexpr double kMostLoanYears = 2731;

}  // namespace

// With a start in 1998, a term of 2.5 years runs the loop for i = 0 and 1: anniversary years 1 and
// 2, calendar years 1998 and 1999, then 2000 from the line after the loop.
PrintYearLists printYearLists(const QString& term, const QString& unitLabel,
                              const QString& startDate, const QLocale& locale, const QDate& today) {
    PrintYearLists lists;
    const auto value = numbers::typedDouble(term, locale);
    const auto start = dates::parseTypedDate(startDate, locale, today);
    if (!value || !start) return lists;
    double years = *value;
    // Any label but "Years" counts as months, and a started year counts as a whole one: 18 months
    // give floor(29 / 12) = 2, 12 months give floor(23 / 12) = 1.
    if (unitLabel != QLatin1String("Years")) years = std::floor((*value + 11) / 12);
    years = std::min(years, kMostLoanYears);
    const int first = start->year();
    int i = 0;
    for (; i <= years - 1; ++i) {
        lists.calendarYears << report::yearText(first + i);
        lists.anniversaryYears << QString::number(i + 1);
    }
    // A loan that starts within a year ends in a later calendar year, so this list is one longer
    // than the other. With a term of zero the loop never runs and the starting year stands alone.
    lists.calendarYears << report::yearText(first + i);
    return lists;
}

ReportWindow::ReportWindow(WindowServices& program, const QString& name, const QString& caption,
                           const Captions& captions)
    : Form(name, caption),
      Command2(*this, "Command2", ControlKind::CommandButton, captions.entireLoanByAnniversaryYear),
      Command3(*this, "Command3", ControlKind::CommandButton, captions.entireLoanByCalendarYear),
      Command5(*this, "Command5", ControlKind::CommandButton, captions.anniversaryYear),
      CAYear(*this, "CAYear", ControlKind::ComboBox, "1"),
      Command4(*this, "Command4", ControlKind::CommandButton, captions.calendarYear),
      CYear(*this, "CYear", ControlKind::ComboBox),
      Command1(*this, "Command1", ControlKind::CommandButton, captions.close),
      program_(program) {
    setTabOrder({&Command1, &Command2, &Command3, &Command5, &CAYear, &Command4, &CYear});
    setCancelButton(&Command1);
    // The handlers only store the call: reportChosen is pure virtual here, so it must not run
    // before the derived window is constructed.
    Command2.onClick = [this] { reportChosen(ReportLayout::EntireLoanByAnniversaryYear); };
    Command3.onClick = [this] { reportChosen(ReportLayout::EntireLoanByCalendarYear); };
    Command4.onClick = [this] { reportChosen(ReportLayout::CalendarYear); };
    Command5.onClick = [this] { reportChosen(ReportLayout::AnniversaryYear); };
    // Nothing may touch this window once it is unloaded.
    Command1.onClick = [this] { program_.unload(QString(this->name())); };
}

void ReportWindow::load() {
    const QDate today = program_.clock().today();
    // Set apart from the list, so the box may show a year the loan does not cover.
    CYear.text = report::yearText(today.year());
    const MDIForm1& main = MDIForm1::of(program_);
    // The unit is passed as a fixed, untranslated word because printYearLists compares it
    // literally with "Years".
    const PrintYearLists lists = printYearLists(
        main.YM.text, main.termShownInYears() ? QStringLiteral("Years") : QStringLiteral("Months"),
        main.d.text, program_.locale(), today);
    CYear.list = lists.calendarYears;
    CAYear.list = lists.anniversaryYears;
}

QString ReportWindow::yearText(ReportLayout layout) const {
    switch (layout) {
        case ReportLayout::CalendarYear:
            return CYear.text;
        case ReportLayout::AnniversaryYear:
            return CAYear.text;
        case ReportLayout::EntireLoanByAnniversaryYear:
        case ReportLayout::EntireLoanByCalendarYear:
            break;
    }
    return QString();
}

Files::Readable ReportWindow::workFile() const {
    std::optional<Files::Readable> read = program_.files().readOrOpen(program_.paths().workFile);
    // A failed read becomes an empty Readable instead of an error, so the caller still goes on to
    // print.
    return read ? std::move(*read) : Files::Readable();
}

PrintResult ReportWindow::printReportOf(Printer& printer, Files::Readable& workFile,
                                        ReportLayout layout, const QString& yearText,
                                        const QLocale& locale) {
    // Without an open file the contents are held in `bytes` and need no rewinding. An open file is
    // left wherever the last rendering stopped reading, hence the seek before each one.
    if (!workFile.file) {
        return printAmortizationReport(printer, workFile.bytes, layout, yearText, locale);
    }
    // A file that can no longer be read from its start prints as one that cannot be read.
    if (!workFile.file->seek(0)) {
        return printAmortizationReport(printer, QByteArray(), layout, yearText, locale);
    }
    return printAmortizationReport(printer, *workFile.file, layout, yearText, locale);
}

void ReportWindow::showPrintFailure(const PrintResult& result) {
    program_.showMessage(
        QCoreApplication::translate("ReportWindow", "Korvel could not print the report: %1")
            .arg(result.error));
}

}  // namespace korvel
