#include "desktop/ChartDescription.h"

#include "engine/BalanceChart.h"
#include "engine/Comparison.h"
#include "engine/DateText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace korvel::desktop {

namespace {

// A balance as the curve draws it: never below zero.
QString shown(Currency balance, const QLocale& locale) {
    return std::max(balance, Currency()).toCurrencyText(locale);
}

// When the loan is paid off: the month of its last payment, or that payment's number without
// dates.
QString payoff(const std::optional<QDate>& date, int payment, const QLocale& locale) {
    return date ? QCoreApplication::translate("ChartDescription", "paid off %1")
                      .arg(dates::monthYearText(*date, locale))
                : QCoreApplication::translate("ChartDescription", "paid off with payment %1")
                      .arg(payment);
}

}  // namespace

QString chartDescription(const BalanceChart& chart, const QLocale& locale) {
    if (chart.empty()) return QString();
    // The schedule ends with the file's last row, as the yearly window's payoff note has it.
    const auto last = std::find_if(chart.months.rbegin(), chart.months.rend(),
                                   [](const ChartMonth& m) { return m.inFile; });
    if (last == chart.months.rend()) return QString();
    const Currency from =
        chart.loanAmount.value_or(chart.months.front().balance.value_or(Currency()));
    const int payment = last->number.value_or(chart.fileMonths);
    return QCoreApplication::translate("ChartDescription", "Balance from %1 to %2, %3")
        .arg(shown(from, locale), shown(last->balance.value_or(Currency()), locale),
             payoff(last->date, payment, locale));
}

QString comparisonDescription(const Comparison& comparison, const std::vector<QString>& headings,
                              const QLocale& locale) {
    QStringList clauses;
    const Currency from = comparison.loanAmount.value_or(Currency());
    for (std::size_t j = 0; j < comparison.columns.size(); ++j) {
        const ComparisonColumn& column = comparison.columns[j];
        const QString heading = j < headings.size() ? headings[j] : QString();
        const Currency to = column.balance.empty() ? from : column.balance.back().balance;
        const QString end = column.paidOff
                                ? payoff(column.payoffDate, column.payments, locale)
                                : QCoreApplication::translate("ChartDescription", "not paid off");
        clauses << QCoreApplication::translate("ChartDescription", "%1: balance from %2 to %3, %4")
                       .arg(heading, shown(from, locale), shown(to, locale), end);
    }
    return clauses.join(QStringLiteral("; "));
}

}  // namespace korvel::desktop
