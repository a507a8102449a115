#pragma once

#include <QString>

#include <vector>

class QLocale;

namespace korvel {
struct BalanceChart;
struct Comparison;
}  // namespace korvel

namespace korvel::desktop {

// What a screen reader is told a chart shows, in one sentence: where the balance starts and ends
// and when the loan is paid off ("Balance from $200,000.00 to $0.00, paid off Jan. 2056"). Empty
// while the chart draws nothing.
QString chartDescription(const BalanceChart& chart, const QLocale& locale);
// The same for each curve of a comparison, one clause to a column, each after the column's
// heading and separated by semicolons ("Working loan: balance from $200,000.00 to $0.00, paid off
// Jan. 2056; Biweekly: balance from ...").
QString comparisonDescription(const Comparison& comparison, const std::vector<QString>& headings,
                              const QLocale& locale);

}  // namespace korvel::desktop
