#include "printing/ReportWindow.h"

#include "engine/DateText.h"
#include "engine/Numbers.h"
#include "forms/Control.h"
#include "forms/Program.h"
#include "mainwindow/MDIForm1.h"
#include "printing/ReportText.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

// No schedule has more loan years than its 16-bit count of months allows; a longer term typed
// into the box would only make the lists endless.
constexpr double kMostLoanYears = 2731;

}  // namespace

PrintYearLists printYearLists(const QString& term, const QString& unitLabel,
                              const QString& startDate, const QLocale& locale, const QDate& today) {
    PrintYearLists lists;
    const auto value = numbers::typedDouble(term, locale);
    const auto start = dates::parseTypedDate(startDate, locale, today);
    if (!value || !start) return lists;
    double years = *value;
    if (unitLabel != QLatin1String("Years")) years = std::floor((*value + 11) / 12);
    years = std::min(years, kMostLoanYears);
    const int first = start->year();
    int i = 0;
    for (; i <= years - 1; ++i) {
        lists.calendarYears << report::yearText(first + i);
        lists.anniversaryYears << QString::number(i + 1);
    }
    lists.calendarYears << report::yearText(first + i);
    return lists;
}

void loadReportYears(Program& program, Control& calendarYear, Control& anniversaryYear) {
    const QDate today = program.clock().today();
    calendarYear.text = report::yearText(today.year());
    const MDIForm1& main = program.main();
    const PrintYearLists lists =
        printYearLists(main.YM.text, main.YearOrMonth.text, main.d.text, program.locale(), today);
    calendarYear.list = lists.calendarYears;
    anniversaryYear.list = lists.anniversaryYears;
}

QString reportYearText(ReportLayout layout, const Control& calendarYear,
                       const Control& anniversaryYear) {
    switch (layout) {
        case ReportLayout::CalendarYear:
            return calendarYear.text;
        case ReportLayout::AnniversaryYear:
            return anniversaryYear.text;
        case ReportLayout::EntireLoanByAnniversaryYear:
        case ReportLayout::EntireLoanByCalendarYear:
            break;
    }
    return QString();
}

QByteArray reportWorkFile(Program& program) {
    return program.files()
        .read(program.programFile(QStringLiteral("workfile.dat")))
        .value_or(QByteArray());
}

void showPrintFailure(Program& program, const PrintResult& result) {
    program.showMessage(QStringLiteral("Korvel could not print the report: %1").arg(result.error));
}

}  // namespace korvel
