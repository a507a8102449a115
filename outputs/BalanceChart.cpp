#include "outputs/BalanceChart.h"

#include "schedule/WholeLoanSummary.h"
#include "workfile/Record.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace korvel {

namespace {

// No schedule holds more months than a 16-bit count of them; a hostile header's term must not
// make the plain line endless.
constexpr int kMostMonths = 32767;

// Steps of an amount axis: 1, 2 or 5 times a power of ten.
constexpr std::int64_t kFactors[] = {1, 2, 5};

void addTo(Currency& total, const std::optional<Currency>& amount) {
    if (!amount) return;
    if (const auto sum = Currency::add(total, *amount)) total = *sum;
}

// Continues the plain schedule after the file's last row over the months the term still has, at
// the last plain payment and rate, until it is paid off.
void extendPlainLine(BalanceChart& chart, const PlainScan& scan) {
    if (!scan.monthsLeft || !(*scan.monthsLeft >= 1)) return;
    const double payment = scan.plainPayment;
    if (!std::isfinite(payment) || payment <= 0) return;
    const int lastNumber = scan.last->paymentNumber().value_or(chart.fileMonths);
    const std::optional<QDate> lastDate = scan.last->date();
    double balance = scan.plainBalance;
    const double room = double(kMostMonths - int(chart.months.size()));
    const int months = int(std::min(std::floor(*scan.monthsLeft), room));
    for (int k = 1; k <= months && std::isfinite(balance) && balance > 0; ++k) {
        balance -= payment - balance * scan.rate / 1200.0;
        ChartMonth month;
        month.inFile = false;
        if (lastNumber <= std::numeric_limits<int>::max() - k) month.number = lastNumber + k;
        // Every payment date counts from the start, as the file's dates do.
        if (chart.start && month.number) {
            month.date = chart.start->addMonths(*month.number);
        } else if (lastDate) {
            month.date = lastDate->addMonths(k);
        }
        if (month.date && !month.date->isValid()) month.date.reset();
        month.plainBalance = balance;
        chart.months.push_back(std::move(month));
    }
}

}  // namespace

FileLabel FileLabel::of(const QString& label) {
    qsizetype end = label.size();
    while (end > 0 && label[end - 1] == u' ')
        --end;
    return {label.first(end), int(label.size() - end)};
}

BalanceChart balanceChartOf(const QByteArray& workFile) {
    RecordReader reader(workFile);
    return balanceChartOf(reader);
}

BalanceChart balanceChartOf(RecordReader& workFile) {
    BalanceChart chart;
    const PlainScan scan =
        scanBesidePlainSchedule(workFile, [&chart](const ScheduleRow& row, double plainBalance) {
            if (chart.months.size() >= std::size_t(kMostMonths)) return;
            ChartMonth month;
            month.paymentLabel = FileLabel::of(row.paymentLabel());
            month.number = row.paymentNumber();
            month.date = row.date();
            month.balance = row.balance();
            month.interest = row.interest();
            month.principal = row.principal();
            month.extra = row.extra();
            month.plainBalance = plainBalance;

            // Loan years as the file labels them: a run of rows with one year label.
            const int index = int(chart.months.size());
            FileLabel label = FileLabel::of(row.yearLabel());
            if (chart.years.empty() || chart.years.back().label != label) {
                chart.years.push_back({std::move(label), index, index, {}, {}, {}});
            }
            ChartYear& year = chart.years.back();
            year.lastMonth = index;
            addTo(year.interest, month.interest);
            addTo(year.principal, month.principal);
            addTo(year.principal, month.extra);
            addTo(year.extra, month.extra);
            month.year = int(chart.years.size()) - 1;
            chart.months.push_back(std::move(month));
        });
    const workfile::Header& header = scan.header;
    if (header.amount()) chart.loanAmount = header.amount()->toCurrency();
    if (header.startDate()) chart.start = header.startDate()->toDate();
    chart.fileMonths = int(chart.months.size());
    if (chart.fileMonths > 0 && scan.last) extendPlainLine(chart, scan);
    return chart;
}

Currency balanceTop(const BalanceChart& chart) {
    Currency top;
    if (chart.loanAmount && *chart.loanAmount > top) top = *chart.loanAmount;
    double plainTop = 0;
    for (const ChartMonth& month : chart.months) {
        if (month.balance && *month.balance > top) top = *month.balance;
        plainTop = std::max(plainTop, BalanceChart::shownPlainBalance(month.plainBalance));
    }
    // A plain balance beyond every amount is drawn at the edge rather than widening the axis.
    if (const auto plain = Currency::fromDouble(plainTop); plain && *plain > top) top = *plain;
    return top;
}

Currency yearTop(const BalanceChart& chart) {
    Currency top;
    for (const ChartYear& year : chart.years) {
        top = std::max({top, year.interest, year.principal});
    }
    return top;
}

std::vector<AmountTick> amountTicks(Currency top, int most, const QLocale& locale) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    most = std::max(most, 1);
    const std::int64_t reach = std::max<std::int64_t>(top.raw(), Currency::kScale);
    const std::int64_t wanted = reach / most + (reach % most != 0);
    // Beyond the powers of ten that fit, the step is simply what the marks need.
    std::int64_t step = wanted;
    for (std::int64_t power = Currency::kScale; power <= kMax / 5; power *= 10) {
        const auto factor = std::find_if(std::begin(kFactors), std::end(kFactors),
                                         [&](std::int64_t f) { return power * f >= wanted; });
        if (factor != std::end(kFactors)) {
            step = power * *factor;
            break;
        }
        if (power > kMax / 10) break;
    }
    std::vector<AmountTick> ticks;
    for (std::int64_t value = 0;; value += step) {
        const Currency amount = Currency::fromRaw(value);
        ticks.push_back({amount, amount.toWholeCurrencyText(locale)});
        if (value >= reach || value > kMax - step) break;
    }
    return ticks;
}

namespace {

// The first position of every calendar year along the month axis, as `dateOf` dates each
// position; marks at every one of them, or every 2nd, 5th, 10th... year when more than `most`
// would be needed.
template <typename DateOf>
std::vector<MonthTick> yearMarks(int positions, const DateOf& dateOf, int most,
                                 const QLocale& locale) {
    std::vector<std::pair<int, QDate>> firsts;
    for (int position = 0; position < positions; ++position) {
        const std::optional<QDate> date = dateOf(position);
        if (!date || !date->isValid()) continue;
        if (firsts.empty() || date->year() > firsts.back().second.year()) {
            firsts.emplace_back(position, *date);
        }
    }

    most = std::max(most, 1);
    std::vector<MonthTick> ticks;
    for (int step = 1;; step *= 10) {
        for (int factor : {1, 2, 5}) {
            ticks.clear();
            for (const auto& [position, date] : firsts) {
                if (date.year() % (step * factor) == 0) {
                    ticks.push_back({position, locale.toString(date, QStringLiteral("yyyy"))});
                }
            }
            if (int(ticks.size()) <= most) return ticks;
        }
        if (step > 100000) return {};
    }
}

}  // namespace

std::vector<MonthTick> yearTicks(const BalanceChart& chart, int most, const QLocale& locale) {
    // Position 0 is the start; position i + 1 is dated as month i's row.
    auto dateOf = [&chart](int position) -> std::optional<QDate> {
        return position == 0 ? chart.start : chart.months[std::size_t(position - 1)].date;
    };
    return yearMarks(int(chart.months.size()) + 1, dateOf, most, locale);
}

std::vector<MonthTick> yearTicks(const std::optional<QDate>& start, int months, int most,
                                 const QLocale& locale) {
    if (!start) return {};
    auto dateOf = [&start](int position) -> std::optional<QDate> {
        return start->addMonths(position);
    };
    return yearMarks(std::clamp(months, 0, kMostMonths) + 1, dateOf, most, locale);
}

}  // namespace korvel
