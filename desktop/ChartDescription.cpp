#include "desktop/ChartDescription.h"

#include "numbers/DateText.h"
#include "outputs/BalanceChart.h"
#include "whatif/Comparison.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace korvel::desktop {

namespace {

// A balance as the curve draws it: never below zero.
QString shown(Currency balance, const QLocale& locale) {
    return std::max(balance, Currency()).toCurrencyText(locale);
}

// Where the curve ends: at nothing when the loan is paid off (a level payment's rounding leaves a
// few cents), and when, by the month of its last payment or that payment's number without dates;
// else at the balance left.
QString ending(bool paidOff, Currency left, const std::optional<QDate>& date, int payment,
               const QLocale& locale) {
    if (!paidOff) {
        return QCoreApplication::translate("ChartDescription", "to %1, not paid off")
            .arg(shown(left, locale));
    }
    const QString zero = Currency().toCurrencyText(locale);
    return date ? QCoreApplication::translate("ChartDescription", "to %1, paid off %2")
                      .arg(zero, dates::monthYearText(*date, locale))
                : QCoreApplication::translate("ChartDescription", "to %1, paid off with payment %2")
                      .arg(zero)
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
    // Less than the last payment left is the rounding of a level payment.
    const Currency left = last->balance.value_or(Currency());
    const Currency payment =
        Currency::add(last->interest.value_or(Currency()), last->principal.value_or(Currency()))
            .value_or(Currency());
    const bool paidOff = left <= Currency() || left < payment;
    return QCoreApplication::translate("ChartDescription", "Balance from %1 %2")
        .arg(shown(from, locale),
             ending(paidOff, left, last->date, last->number.value_or(chart.fileMonths), locale));
}

QString comparisonDescription(const Comparison& comparison, const std::vector<QString>& headings,
                              const QLocale& locale) {
    QStringList clauses;
    const Currency from = comparison.loanAmount.value_or(Currency());
    for (std::size_t j = 0; j < comparison.columns.size(); ++j) {
        const ComparisonColumn& column = comparison.columns[j];
        const QString heading = j < headings.size() ? headings[j] : QString();
        const Currency left = column.balance.empty() ? from : column.balance.back().balance;
        clauses << QCoreApplication::translate("ChartDescription", "%1: balance from %2 %3")
                       .arg(heading, shown(from, locale),
                            ending(column.paidOff, left, column.payoffDate, column.payments,
                                   locale));
    }
    return clauses.join(QStringLiteral("; "));
}

}  // namespace korvel::desktop
