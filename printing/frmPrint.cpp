#include "printing/frmPrint.h"

#include "engine/DateText.h"
#include "engine/Numbers.h"
#include "forms/Hourglass.h"
#include "forms/Program.h"
#include "mainwindow/MDIForm1.h"
#include "printing/ReportText.h"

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
    const QDate today = program_.clock().today();
    CYear.text = report::yearText(today.year());
    const MDIForm1& main = program_.main();
    const PrintYearLists lists =
        printYearLists(main.YM.text, main.YearOrMonth.text, main.d.text, program_.locale(), today);
    CYear.list = lists.calendarYears;
    CAYear.list = lists.anniversaryYears;
}

void frmPrint::printReport(ReportLayout layout) {
    const QString year = layout == ReportLayout::CalendarYear      ? CYear.text
                         : layout == ReportLayout::AnniversaryYear ? CAYear.text
                                                                   : QString();
    PrintResult result;
    {
        Hourglass hourglass(*this);
        const QByteArray workFile = program_.files()
                                        .read(program_.programFile(QStringLiteral("workfile.dat")))
                                        .value_or(QByteArray());
        std::unique_ptr<Printer> printer = program_.printing().beginJob();
        result = printAmortizationReport(*printer, workFile, layout, year, program_.locale());
    }
    if (!result.printed) {
        program_.showMessage(
            QStringLiteral("Korvel could not print the report: %1").arg(result.error));
    } else if (!result.savedAs.isEmpty()) {
        program_.showMessage(QStringLiteral("The report was saved as '%1'.").arg(result.savedAs));
    }
    // Nothing may touch this window once it is unloaded.
    program_.unload(kName);
}

}  // namespace korvel
