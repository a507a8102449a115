#include "whatif/Comparison.h"

#include "numbers/DateText.h"
#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"
#include "outputs/LoanTable.h"
#include "schedule/MonthlyStep.h"
#include "schedule/NewLoan.h"
#include "whatif/PercentOf.h"
#include "whatif/RecurringExtra.h"
#include "workfile/Record.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace korvel {

namespace {

// A row of a schedule with the values the comparison uses; a field that does not convert is 0.
struct Month {
    int number = 0;
    std::optional<QDate> date;
    float rate = 0;
    Currency payment, interest, principal, extra, balance;
    // What a refinance adds to the balance before this payment: the costs it rolls in.
    Currency borrowed;
};

struct Schedule {
    workfile::Header header;
    std::vector<Month> months;
    // The last payment number the rows carry, as lastPaymentOf reads it; 0 when none does.
    int lastPayment = 0;
    // The header's, each when it converts (the loan amount 0 otherwise).
    std::optional<QDate> start;
    Currency loanAmount;
    // The last month of the term, as Update reads it (any unit but years is months); the
    // schedule's own last payment where the term cannot be read.
    int term = 0;

    // The row of payment `number`, or the last one before it; none before the first.
    const Month* rowAt(int number) const {
        auto after = std::upper_bound(months.begin(), months.end(), number,
                                      [](int n, const Month& m) { return n < m.number; });
        return after == months.begin() ? nullptr : &*(after - 1);
    }
    // The row of payment `number` itself.
    const Month* row(int number) const {
        const Month* m = rowAt(number);
        return m && m->number == number ? m : nullptr;
    }
    // The payment month `number` is scheduled to pay: the last row's payment pays only what was
    // left, so from there on the payment of the row before it.
    Currency regularPayment(int number) const {
        const Month* m = rowAt(number);
        if (!m) return months.front().payment;
        if (m == &months.back() && months.size() > 1) --m;
        return m->payment;
    }
};

Schedule readSchedule(const QByteArray& file) {
    Schedule schedule;
    RecordReader reader(file);
    schedule.header = workfile::readHeader(reader);
    RepeatingField<float> rateOf(&Field::toSingle);
    RepeatingField<Currency> paymentOf(&Field::toCurrency);
    while (const std::optional<ScheduleRow> row = readRow(reader)) {
        Month m;
        const std::optional<int> number = row->paymentNumber();
        assignIf(schedule.lastPayment, number);
        m.number = number.value_or(int(schedule.months.size()) + 1);
        m.date = row->date();
        m.rate = rateOf(row->rateField()).value_or(0.0f);
        m.payment = paymentOf(row->paymentField()).value_or(Currency());
        m.interest = row->interest().value_or(Currency());
        m.principal = row->principal().value_or(Currency());
        m.extra = row->extra().value_or(Currency());
        m.balance = row->balance().value_or(Currency());
        schedule.months.push_back(m);
    }
    const workfile::Header& header = schedule.header;
    schedule.start = header.startDate() ? header.startDate()->toDate() : std::nullopt;
    if (header.amount()) assignIf(schedule.loanAmount, header.amount()->toCurrency());
    const std::optional<std::int16_t> months =
        workfile::loanMonthsOf(workfile::termUnitOf(header.termLabel()), header.termValue(),
                               workfile::UnknownUnit::Months);
    const int last = schedule.months.empty() ? 0 : schedule.months.back().number;
    schedule.term = std::max(int(months.value_or(0)), last);
    return schedule;
}

void addTo(Currency& total, Currency amount) {
    assignIf(total, Currency::add(total, amount));
}

// Builds a column from its payments one by one, watching that each step stays within what the
// arithmetic can carry: a balance that grows (a payment short of the month's interest), a total
// or a step that would leave Currency's range make the column one that cannot be computed.
class ColumnBuilder {
public:
    ColumnBuilder(std::optional<Scenario> scenario, Currency loanAmount)
        : loanAmount_(loanAmount), balance_(loanAmount) {
        column_.scenario = std::move(scenario);
    }

    // A new loan that takes more than the balance left: the costs rolled into it.
    void borrow(Currency added) {
        const std::optional<Currency> more = Currency::add(balance_, added);
        if (!more) column_.computable = false;
        balance_ = more.value_or(balance_);
    }
    void pay(double position, Currency interest, Currency principal, Currency extra,
             Currency balance) {
        ++column_.payments;
        const std::optional<Currency> less = Currency::subtract(balance_, principal);
        const std::optional<Currency> left = less ? Currency::subtract(*less, extra) : less;
        const std::optional<Currency> total = Currency::add(column_.interest, interest);
        if (!left || *left != balance || balance > balance_ || !total) column_.computable = false;
        if (total) column_.interest = *total;
        balance_ = balance;
        column_.balance.push_back({position, balance});
    }
    // One payment of `payment` at `position` with its period's interest (the one before where it
    // has none) and extra payment; the last takes only what is left, and `payment` becomes it.
    void payDown(double position, Currency& payment, const std::optional<Currency>& interest,
                 Currency extra, Currency& balance) {
        if (!interest) column_.computable = false;
        assignIf(interest_, interest);
        monthly::payPrincipal(payment, interest_, extra, principal_, balance);
        if (balance <= Currency()) monthly::payOff(interest_, principal_, balance, payment);
        pay(position, interest_, principal_, extra, balance);
    }
    // `term`: the last month of the term.
    ComparisonColumn finish(Currency payment, int payoffMonth, std::optional<QDate> payoffDate,
                            int term) {
        column_.payment = payment;
        // A level payment's rounding leaves a few cents at the end of the term: that loan is
        // paid off as its schedule stands.
        const Currency left = column_.balance.empty() ? Currency() : column_.balance.back().balance;
        column_.paidOff = !column_.balance.empty() &&
                          (left <= Currency() || (payoffMonth >= term && left < payment));
        if (column_.paidOff) {
            column_.payoffMonth = payoffMonth;
            column_.payoffDate = payoffDate;
            // A row after the term that only pays what a level payment's rounding left at its
            // end (an Update's year shown runs its twelve months) does not make the loan last
            // longer: by the same rule the loan was paid off at the end of the term.
            if (payoffMonth > term && endsWithinTerm(term, payment)) {
                column_.payoffMonth = term;
                if (payoffDate) column_.payoffDate = payoffDate->addMonths(term - payoffMonth);
            }
        }
        // What the yearly window's Entire Loan shows: the interest and the amount; a loan not
        // paid off has paid the amount less what is left of it.
        std::optional<Currency> paid = Currency::add(column_.interest, loanAmount_);
        if (paid && !column_.paidOff) paid = Currency::subtract(*paid, left);
        if (!paid) column_.computable = false;
        column_.totalPaid = paid.value_or(Currency());
        return std::move(column_);
    }

private:
    // Whether what is left after the month of `term` is less than a payment.
    bool endsWithinTerm(int term, Currency payment) const {
        for (const BalancePoint& point : column_.balance) {
            if (point.position == double(term)) return point.balance < payment;
        }
        return false;
    }

    ComparisonColumn column_;
    Currency loanAmount_;
    Currency balance_;               // the balance the last payment left
    Currency interest_, principal_;  // the last payment's, which a step that has none keeps
};

// Rows of a schedule as they stand, as a column; `payment` is the regular payment shown, `term`
// the last month of the column's term (0: the working loan's).
ComparisonColumn columnOf(const std::vector<Month>& months, const Schedule& working,
                          std::optional<Scenario> scenario, Currency payment, int term = 0) {
    ColumnBuilder column(std::move(scenario), working.loanAmount);
    for (const Month& m : months) {
        if (m.borrowed != Currency()) column.borrow(m.borrowed);
        column.pay(m.number, m.interest, m.principal, m.extra, m.balance);
    }
    const Month& last = months.back();
    return column.finish(payment, last.number, last.date, term > 0 ? term : working.term);
}

// An extra payment from `first` to `last`, as the command of that name writes it: the Updates of
// each year concerned, the amount added to what each payment already pays extra.
ComparisonColumn extraColumn(const QByteArray& workFile, const Schedule& working,
                             const Scenario& scenario, int last, const QLocale& locale) {
    const RecurringExtraInput input{workfile::textOf(working.header.loanName()),
                                    typed::withDecimalPoint(scenario.amount.toRecordText(), locale),
                                    scenario.payment, last};
    const RecurringExtraResult applied =
        applyRecurringExtra(workFile, input, LoanValues(), UpdateValues(), locale);
    const Schedule schedule = readSchedule(applied.file);
    // What the month is scheduled to pay, whatever the extra payment leaves of its last payment.
    Currency payment = working.regularPayment(scenario.payment);
    if (scenario.kind == Scenario::Kind::ExtraMonthly) addTo(payment, scenario.amount);
    return columnOf(schedule.months.empty() ? working.months : schedule.months, working, scenario,
                    payment);
}

// The rate a refinance borrows at, as typed: a New Loan Calculation takes its payment from the
// text, not from the rate held as a Single.
QString rateTextOf(const Scenario& scenario) {
    return scenario.rateText.isEmpty() ? numbers::singleRecordText(scenario.rate)
                                       : scenario.rateText;
}

// What is left after payment `from` - 1 borrowed anew at `rateText` over `monthsLeft` months, as
// a New Loan Calculation works it out, then the working file's stored extra payments of payments
// `from` on put in by the Updates of the years that hold them; its rows numbered on from `from`.
// Returns the new loan's first payment.
std::optional<Currency> borrowAnew(const Schedule& working, int from, Currency balance,
                                   const QString& rateText, int monthsLeft,
                                   std::vector<Month>& months) {
    const QString name = workfile::textOf(working.header.loanName());
    const QLocale& plain = QLocale::c();
    const typed::Term term{std::int16_t(monthsLeft), std::nullopt};
    const NewLoanResult loan = computeNewLoan(
        {name, typed::amountOf(balance.toRecordText(), plain).value_or(typed::Amount{}),
         typed::rate(rateText, plain).value_or(typed::Rate{}), term, std::nullopt},
        LoanValues());
    QByteArray file = loan.file;
    int firstExtra = 0, lastExtra = 0;
    for (const Month& m : working.months) {
        if (m.number < from || m.extra == Currency()) continue;
        if (!firstExtra) firstExtra = m.number;
        lastExtra = m.number;
    }
    if (firstExtra) {
        const AddedExtra stored = [&working, from](int k) {
            const Month* m = working.row(k + from - 1);
            return m ? m->extra : Currency();
        };
        file = addExtraPayments(file, name, firstExtra - from + 1, lastExtra - from + 1, stored,
                                loan.values, UpdateValues(), plain)
                   .file;
    }
    const Schedule fresh = readSchedule(file);
    for (Month m : fresh.months) {
        m.number += from - 1;
        m.date =
            working.start ? std::optional<QDate>(working.start->addMonths(m.number)) : std::nullopt;
        months.push_back(m);
    }
    if (fresh.months.empty()) return std::nullopt;
    return fresh.months.front().payment;
}

// What one payment takes from the borrower: its interest, principal and extra payment.
std::optional<Currency> paidAt(const Month& m) {
    const std::optional<Currency> part = Currency::add(m.interest, m.principal);
    return part ? Currency::add(*part, m.extra) : part;
}

// The first payment k from `from` on at which `cash`, what `refinanced` pays from `from` to k and
// its balance after k come to less than what `working` pays from `from` to k and its balance
// after k; both owe `before` until then, and a schedule that has ended pays nothing more and
// keeps its last balance. None by the later of the two ends, or where a sum leaves Currency's
// range.
std::optional<int> breakEvenOf(const std::vector<Month>& working,
                               const std::vector<Month>& refinanced, int from, Currency before,
                               Currency cash) {
    struct Side {
        const std::vector<Month>& rows;
        std::size_t next = 0;
        Currency paid, balance;
        // Takes the row of payment k, when the schedule has one; false when a sum overflows.
        bool payAt(int k) {
            while (next < rows.size() && rows[next].number < k)
                ++next;
            if (next == rows.size() || rows[next].number != k) return true;
            const std::optional<Currency> one = paidAt(rows[next]);
            const std::optional<Currency> sum = one ? Currency::add(paid, *one) : one;
            if (!sum) return false;
            paid = *sum;
            balance = rows[next].balance;
            return true;
        }
        int last() const { return rows.empty() ? 0 : rows.back().number; }
    };
    Side old{working, 0, Currency(), before}, fresh{refinanced, 0, cash, before};
    for (int k = from; k <= std::max(old.last(), fresh.last()); ++k) {
        if (!old.payAt(k) || !fresh.payAt(k)) return std::nullopt;
        const std::optional<Currency> oldCost = Currency::add(old.paid, old.balance);
        const std::optional<Currency> newCost = Currency::add(fresh.paid, fresh.balance);
        if (!oldCost || !newCost) return std::nullopt;
        if (*newCost < *oldCost) return k;
    }
    return std::nullopt;
}

// A new rate from payment `scenario.payment` on: a New Loan Calculation of the balance before it
// (with the closing costs and points when they are rolled in) at the typed rate over the new term
// or the months of the term that are left, then the working file's stored extra payments of
// those months put in by the Updates of the years that hold them.
ComparisonColumn refinanceColumn(const Schedule& working, const Scenario& scenario) {
    const int from = std::max(1, scenario.payment);
    std::vector<Month> months;
    Currency balance = working.loanAmount;
    for (const Month& m : working.months) {
        if (m.number >= from) break;
        months.push_back(m);
        balance = m.balance;
    }
    const int monthsLeft =
        scenario.termMonths > 0 ? scenario.termMonths : std::max(1, working.term - from + 1);
    // The points are of the balance refinanced, before the costs are added to it.
    const std::optional<Currency> costs =
        Currency::add(scenario.closingCosts, percentInCents(balance, scenario.points, 1));
    const std::optional<Currency> borrowed =
        costs && scenario.rolled ? Currency::add(balance, *costs) : std::optional(balance);
    Currency payment;
    const std::size_t kept = months.size();
    if (balance > Currency() && borrowed) {
        const std::optional<Currency> first =
            borrowAnew(working, from, *borrowed, rateTextOf(scenario), monthsLeft, months);
        if (first) payment = *first;
        if (scenario.rolled && months.size() > kept) months[kept].borrowed = *costs;
    }
    ComparisonColumn column = columnOf(months.empty() ? working.months : months, working, scenario,
                                       payment, from - 1 + monthsLeft);
    const std::optional<Currency> paid =
        costs ? Currency::add(column.totalPaid, *costs) : std::nullopt;
    if (!paid || !borrowed) column.computable = false;
    column.totalPaid = paid.value_or(column.totalPaid);
    column.refinanceCosts = costs.value_or(Currency());
    column.breakEven = breakEvenOf(working.months, months, from, balance,
                                   scenario.rolled ? Currency() : costs.value_or(Currency()));
    return column;
}

// The lump sum of payment `scenario.payment` as the Update of its year puts it in, then the
// balance that payment leaves borrowed anew at its rate over the months of the term after it.
ComparisonColumn recastColumn(const QByteArray& workFile, const Schedule& working,
                              const Scenario& scenario, const QLocale& locale) {
    const int at = scenario.payment;
    const QString name = workfile::textOf(working.header.loanName());
    const RecurringExtraInput input{
        name, typed::withDecimalPoint(scenario.amount.toRecordText(), locale), at, at};
    const Schedule lumped = readSchedule(
        applyRecurringExtra(workFile, input, LoanValues(), UpdateValues(), locale).file);
    const Currency payment = working.regularPayment(at);
    const Month* row = lumped.row(at);
    const int monthsLeft = working.term - at;
    if (!row || row->balance <= Currency() || monthsLeft < 1) {
        // Nothing is left to borrow anew: the lump sum alone.
        return columnOf(lumped.months.empty() ? working.months : lumped.months, working, scenario,
                        payment);
    }
    std::vector<Month> months;
    for (const Month& m : lumped.months) {
        if (m.number > at) break;
        months.push_back(m);
    }
    // The rate as the yearly window shows it, which is what a person types in again.
    const std::optional<Currency> recast = borrowAnew(
        working, at + 1, row->balance, numbers::singleRecordText(row->rate), monthsLeft, months);
    ComparisonColumn column = columnOf(months, working, scenario, payment);
    column.paymentAfterRecast = recast;
    return column;
}

// The amount added to the extra payment of payment `scenario.payment` and of every twelfth one
// after it, by the Updates of the years that hold them.
ComparisonColumn extraYearlyColumn(const QByteArray& workFile, const Schedule& working,
                                   const Scenario& scenario, const QLocale& locale) {
    const int first = scenario.payment;
    const int last = std::max({working.lastPayment, 1, first});
    const Currency amount = scenario.amount;
    const AddedExtra added = [first, amount](int k) {
        return (k - first) % 12 == 0 ? amount : Currency();
    };
    const RecurringExtraResult applied =
        addExtraPayments(workFile, workfile::textOf(working.header.loanName()), first, last, added,
                         LoanValues(), UpdateValues(), locale);
    const Schedule schedule = readSchedule(applied.file);
    return columnOf(schedule.months.empty() ? working.months : schedule.months, working, scenario,
                    working.regularPayment(first));
}

// One twelfth of a payment in Currency's ten-thousandths, a tie to the even one.
Currency twelfthOf(Currency payment) {
    const std::int64_t raw = payment.raw();
    const std::int64_t size = raw < 0 ? -raw : raw;
    std::int64_t whole = size / 12;
    const std::int64_t rest = size % 12;
    if (2 * rest > 12 || (2 * rest == 12 && whole % 2 != 0)) ++whole;
    return Currency::fromRaw(raw < 0 ? -whole : whole);
}

// Every month's payment and one twelfth more as its extra payment, by the Updates of every year,
// the plan's fee paid with each payment.
ComparisonColumn biweeklyPlanColumn(const QByteArray& workFile, const Schedule& working,
                                    const Scenario& scenario, const QLocale& locale) {
    const int last = std::max(working.lastPayment, 1);
    const AddedExtra added = [&working](int k) { return twelfthOf(working.regularPayment(k)); };
    const RecurringExtraResult applied =
        addExtraPayments(workFile, workfile::textOf(working.header.loanName()), 1, last, added,
                         LoanValues(), UpdateValues(), locale);
    const Schedule schedule = readSchedule(applied.file);
    Currency payment = working.regularPayment(1);
    addTo(payment, twelfthOf(payment));
    ComparisonColumn column = columnOf(schedule.months.empty() ? working.months : schedule.months,
                                       working, scenario, payment);
    const std::optional<Currency> fees =
        Currency::multiply(scenario.fee, Currency::fromUnits(column.payments));
    const std::optional<Currency> paid = fees ? Currency::add(column.totalPaid, *fees) : fees;
    if (!paid) column.computable = false;
    column.fees = fees.value_or(Currency());
    column.totalPaid = paid.value_or(column.totalPaid);
    return column;
}

// Where the biweekly payments fall: by the calendar from a start date, or without one by
// months of the average length, 1461 / 48 days.
class BiweeklyCalendar {
public:
    explicit BiweeklyCalendar(std::optional<QDate> start) : start_(start) {}

    std::optional<QDate> dateOf(int period) const {
        return start_ ? std::optional<QDate>(start_->addDays(14LL * period)) : std::nullopt;
    }
    // The month a period falls in: the payment m whose month, after the date of payment m − 1
    // up to its own, holds the period's day.
    int monthOf(int period) const {
        if (!start_) return int((672LL * period + 1460) / 1461);
        const QDate day = *dateOf(period);
        int m = std::max(1, dates::monthsBetween(*start_, day));
        while (start_->addMonths(m) < day)
            ++m;
        while (m > 1 && start_->addMonths(m - 1) >= day)
            --m;
        return m;
    }
    // The period's place on the month axis, between the payments of its month.
    double positionOf(int period) const {
        if (!start_) return 672.0 * period / 1461.0;
        const int m = monthOf(period);
        const QDate from = start_->addMonths(m - 1), to = start_->addMonths(m);
        const double share = double(from.daysTo(*dateOf(period))) / double(from.daysTo(to));
        return m - 1 + share;
    }

private:
    std::optional<QDate> start_;
};

// Half the monthly payment every 14 days, at the rate of the month each period falls in.
ComparisonColumn biweeklyColumn(const Schedule& working, const Scenario& scenario) {
    ColumnBuilder column(scenario, working.loanAmount);
    const BiweeklyCalendar calendar(working.start);
    const int term = working.term;
    auto halfOf = [](Currency payment) {
        return Currency::fromDouble(payment.toDouble() / 2).value_or(Currency());
    };
    const Currency regular = halfOf(working.regularPayment(1));
    Currency balance = working.loanAmount;
    int period = 0;
    int extraPaidFor = 0;  // the last month whose stored extra payment has been paid
    while (balance > Currency()) {
        const int month = calendar.monthOf(period + 1);
        if (month > term) break;
        ++period;
        const Month* row = working.rowAt(month);
        const float rate = (row ? *row : working.months.front()).rate;
        Currency extra;
        if (month > extraPaidFor) {
            if (const Month* own = working.row(month)) extra = own->extra;
            extraPaidFor = month;
        }
        Currency payment = halfOf(working.regularPayment(month));
        column.payDown(calendar.positionOf(period), payment,
                       monthly::interestInDouble(balance, rate, 26), extra, balance);
    }
    return column.finish(regular, period > 0 ? calendar.monthOf(period) : 0,
                         calendar.dateOf(period), term);
}

ComparisonColumn scenarioColumn(const QByteArray& workFile, const Schedule& working,
                                const Scenario& scenario, const QLocale& locale) {
    switch (scenario.kind) {
        case Scenario::Kind::ExtraMonthly:
            // To the end of the loan, as the extra payment every month offers it.
            return extraColumn(workFile, working, scenario,
                               scenario.lastPayment > 0
                                   ? scenario.lastPayment
                                   : std::max({working.lastPayment, 1, scenario.payment}),
                               locale);
        case Scenario::Kind::LumpSum:
            return extraColumn(workFile, working, scenario, scenario.payment, locale);
        case Scenario::Kind::Refinance:
            return refinanceColumn(working, scenario);
        case Scenario::Kind::Recast:
            return recastColumn(workFile, working, scenario, locale);
        case Scenario::Kind::ExtraYearly:
            return extraYearlyColumn(workFile, working, scenario, locale);
        case Scenario::Kind::BiweeklyPlan:
            return biweeklyPlanColumn(workFile, working, scenario, locale);
        case Scenario::Kind::Biweekly:
            break;
    }
    return biweeklyColumn(working, scenario);
}

QString timeText(int months) {
    if (months < 0) return QLatin1Char('-') + timeText(-months);
    const int years = months / 12, rest = months % 12;
    // In the plural form the user's language gives n. The source texts are the English plurals,
    // and English loads no translation: its singular, for one, is chosen here.
    auto count = [](int n, const char* many, const char* one) {
        const QString number = QString::number(n);
        QString text = QCoreApplication::translate("Korvel", many, nullptr, n);
        if (n != 1 || text != QString::fromLatin1(many).replace(QStringLiteral("%n"), number))
            return text;
        return QString::fromLatin1(one).replace(QStringLiteral("%n"), number);
    };
    const char* const months_ = QT_TRANSLATE_N_NOOP("Korvel", "%n months");
    const char* const years_ = QT_TRANSLATE_N_NOOP("Korvel", "%n years");
    if (years == 0) return count(rest, months_, "%n month");
    if (rest == 0) return count(years, years_, "%n year");
    return count(years, years_, "%n year") + QLatin1Char(' ') + count(rest, months_, "%n month");
}

// The payment after which the insurance ends, "Not charged" when it never starts, "Never" when
// the balance stays above the share.
QString insuranceEndText(const std::optional<int>& endsAfter) {
    if (!endsAfter) return QCoreApplication::translate("Korvel", "Never");
    if (*endsAfter == 0) return QCoreApplication::translate("Korvel", "Not charged");
    return QString::number(*endsAfter);
}

}  // namespace

Comparison compareScenarios(const QByteArray& workFile, const std::vector<Scenario>& scenarios,
                            const QLocale& locale) {
    Comparison comparison;
    if (!isLoanFile(workFile)) return comparison;
    const Schedule working = readSchedule(workFile);
    if (working.months.empty()) return comparison;
    const workfile::Header& header = working.header;
    comparison.loanAmount = header.amount() ? header.amount()->toCurrency() : std::nullopt;
    comparison.start = working.start;
    comparison.columns.push_back(
        columnOf(working.months, working, std::nullopt, working.months.front().payment));
    const ComparisonColumn& base = comparison.columns.front();
    const Currency baseInterest = base.interest;
    const bool baseComputable = base.computable;
    const std::optional<int> baseMonth = base.payoffMonth;
    for (const Scenario& scenario : scenarios) {
        ComparisonColumn column = scenarioColumn(workFile, working, scenario, locale);
        if (baseComputable && column.computable) {
            column.interestSaved = Currency::subtract(baseInterest, column.interest);
            if (baseMonth && column.payoffMonth)
                column.monthsSaved = *baseMonth - *column.payoffMonth;
        }
        comparison.columns.push_back(std::move(column));
    }
    return comparison;
}

Comparison compareScenarios(const QByteArray& workFile, const std::vector<Scenario>& scenarios,
                            const std::optional<Insurance>& insurance, const QLocale& locale) {
    Comparison comparison = compareScenarios(workFile, scenarios, locale);
    if (!insurance || comparison.empty()) return comparison;
    comparison.insurance = insurance;
    const Currency loanAmount = comparison.loanAmount.value_or(Currency());
    for (ComparisonColumn& column : comparison.columns) {
        if (!column.computable) continue;
        const bool biweekly = column.scenario && column.scenario->kind == Scenario::Kind::Biweekly;
        column.insurance =
            insuranceOf(column.balance, biweekly, loanAmount, column.totalPaid, *insurance);
        if (!column.insurance) column.computable = false;
    }
    return comparison;
}

QString scenarioRule(Scenario::Kind kind) {
    const char* rule = nullptr;
    switch (kind) {
        case Scenario::Kind::ExtraMonthly:
            rule = QT_TRANSLATE_NOOP("Korvel",
                                     "The amount added to the extra payment of every payment from "
                                     "the one named to the last one given, or to the end of the "
                                     "loan, as Update adds it year by year.");
            break;
        case Scenario::Kind::LumpSum:
            rule = QT_TRANSLATE_NOOP("Korvel",
                                     "The amount added once to the extra payment of the payment "
                                     "named, as Update adds it.");
            break;
        case Scenario::Kind::Refinance:
            rule = QT_TRANSLATE_NOOP(
                "Korvel",
                "The balance before the payment named, with the costs when they are added to it, "
                "borrowed anew at the new rate over the new term or the months of the term that "
                "are left, as a New Loan Calculation works it out; the extra payments already "
                "stored stay. The points are a percentage of that balance, to cents, halves to "
                "even. It breaks even at the first payment at which the costs paid in cash, its "
                "payments since and its balance come to less than the working loan's.");
            break;
        case Scenario::Kind::Biweekly:
            rule =
                QT_TRANSLATE_NOOP("Korvel",
                                  "Half of each month's payment every 14 days from 14 days after "
                                  "the start; interest at the rate \u00f7 26 for each 14 days.");
            break;
        case Scenario::Kind::Recast:
            rule = QT_TRANSLATE_NOOP(
                "Korvel",
                "The amount added once to the extra payment of the payment named, as Update adds "
                "it; then the balance left borrowed anew at that payment's rate over the rest of "
                "the term, as a New Loan Calculation works it out: the same end, a lower "
                "payment.");
            break;
        case Scenario::Kind::ExtraYearly:
            rule = QT_TRANSLATE_NOOP(
                "Korvel",
                "The amount added to the extra payment of the payment named and of every twelfth "
                "payment after it, to the end of the loan, as Update adds it year by year.");
            break;
        case Scenario::Kind::BiweeklyPlan:
            rule = QT_TRANSLATE_NOOP(
                "Korvel",
                "One twelfth of each month's payment (to 0.0001, ties to even; after a rate "
                "change, of the new payment) added to its extra payment, as Update adds it year "
                "by year; the fee paid each month, in the total paid.");
            break;
    }
    return QCoreApplication::translate("Korvel", rule);
}

QString insuranceRule() {
    return QCoreApplication::translate(
        "Korvel",
        "Mortgage insurance: each month the yearly rate \u00f7 12 percent of the loan amount, "
        "rounded to cents (halves to even), for every payment up to and including the first "
        "after which the balance is at most the share of the home value.");
}

QString scenarioKindTitle(Scenario::Kind kind) {
    const char* title = nullptr;
    switch (kind) {
        case Scenario::Kind::ExtraMonthly:
            title = QT_TRANSLATE_NOOP("Korvel", "Extra every month");
            break;
        case Scenario::Kind::LumpSum:
            title = QT_TRANSLATE_NOOP("Korvel", "Lump sum");
            break;
        case Scenario::Kind::Refinance:
            title = QT_TRANSLATE_NOOP("Korvel", "Refinance");
            break;
        case Scenario::Kind::Biweekly:
            title = QT_TRANSLATE_NOOP("Korvel", "Biweekly");
            break;
        case Scenario::Kind::Recast:
            title = QT_TRANSLATE_NOOP("Korvel", "Lump sum and recast");
            break;
        case Scenario::Kind::ExtraYearly:
            title = QT_TRANSLATE_NOOP("Korvel", "Extra every year");
            break;
        case Scenario::Kind::BiweeklyPlan:
            title = QT_TRANSLATE_NOOP("Korvel", "Biweekly plan");
            break;
    }
    return QCoreApplication::translate("Korvel", title);
}

QString monthsText(int months) {
    return timeText(months);
}

QString cannotBeComputedText() {
    return QCoreApplication::translate("Korvel", "cannot be computed");
}

QString scenarioTitle(const Scenario& scenario, const QLocale& locale) {
    const QString payment = QString::number(scenario.payment);
    switch (scenario.kind) {
        case Scenario::Kind::ExtraMonthly:
            if (scenario.lastPayment > 0) {
                return QCoreApplication::translate("Korvel",
                                                   "%1 more a month from payment %2 to %3")
                    .arg(scenario.amount.toCurrencyText(locale), payment,
                         QString::number(scenario.lastPayment));
            }
            return QCoreApplication::translate("Korvel", "%1 more a month from payment %2")
                .arg(scenario.amount.toCurrencyText(locale), payment);
        case Scenario::Kind::Recast:
            return QCoreApplication::translate("Korvel", "%1 at payment %2, recast")
                .arg(scenario.amount.toCurrencyText(locale), payment);
        case Scenario::Kind::ExtraYearly:
            return QCoreApplication::translate("Korvel", "%1 a year from payment %2")
                .arg(scenario.amount.toCurrencyText(locale), payment);
        case Scenario::Kind::BiweeklyPlan:
            if (scenario.fee > Currency()) {
                return QCoreApplication::translate("Korvel", "Biweekly plan, %1 a month")
                    .arg(scenario.fee.toCurrencyText(locale));
            }
            return scenarioKindTitle(Scenario::Kind::BiweeklyPlan);
        case Scenario::Kind::LumpSum:
            return QCoreApplication::translate("Korvel", "%1 at payment %2")
                .arg(scenario.amount.toCurrencyText(locale), payment);
        case Scenario::Kind::Refinance: {
            const QString rate =
                typed::withDecimalPoint(numbers::singleRecordText(scenario.rate), locale);
            if (scenario.termMonths > 0) {
                return QCoreApplication::translate("Korvel", "%1% from payment %2 over %3")
                    .arg(rate, payment, timeText(scenario.termMonths));
            }
            return QCoreApplication::translate("Korvel", "%1% from payment %2").arg(rate, payment);
        }
        case Scenario::Kind::Biweekly:
            break;
    }
    return scenarioKindTitle(Scenario::Kind::Biweekly);
}

namespace {

// Whether a column of the comparison is a scenario of `kind`.
bool hasKind(const Comparison& comparison, Scenario::Kind kind) {
    return std::any_of(comparison.columns.begin(), comparison.columns.end(),
                       [kind](const ComparisonColumn& column) {
                           return column.scenario && column.scenario->kind == kind;
                       });
}

// Beside the first payment, where a column recasts the loan: the payment it then pays.
void addRecastRow(const Comparison& comparison, const QLocale& locale, ComparisonTable& table) {
    if (!hasKind(comparison, Scenario::Kind::Recast) || table.rows.empty()) return;
    ComparisonTable::Row row{QCoreApplication::translate("Korvel", "Payment after recast"), {}};
    for (const ComparisonColumn& column : comparison.columns) {
        if (!column.computable) {
            row.cells.push_back(cannotBeComputedText());
        } else {
            row.cells.push_back(column.paymentAfterRecast
                                    ? column.paymentAfterRecast->toCurrencyText(locale)
                                    : QString());
        }
    }
    table.rows.insert(table.rows.begin() + 1, std::move(row));
}

// After the time saved, where a column refinances: its closing costs and points together, and the
// payment it breaks even at.
void addRefinanceRows(const Comparison& comparison, const QLocale& locale, ComparisonTable& table) {
    constexpr std::size_t kAfterTimeSaved = 7;
    if (!hasKind(comparison, Scenario::Kind::Refinance) || table.rows.size() < kAfterTimeSaved)
        return;
    ComparisonTable::Row costs{QCoreApplication::translate("Korvel", "Closing costs"), {}};
    ComparisonTable::Row breakEven{QCoreApplication::translate("Korvel", "Break-even payment"), {}};
    for (const ComparisonColumn& column : comparison.columns) {
        if (!column.computable) {
            costs.cells.push_back(cannotBeComputedText());
            breakEven.cells.push_back(cannotBeComputedText());
        } else if (!column.refinanceCosts) {
            costs.cells.emplace_back();
            breakEven.cells.emplace_back();
        } else {
            costs.cells.push_back(column.refinanceCosts->toCurrencyText(locale));
            breakEven.cells.push_back(column.breakEven
                                          ? QString::number(*column.breakEven)
                                          : QCoreApplication::translate("Korvel", "Never"));
        }
    }
    table.rows.insert(table.rows.begin() + kAfterTimeSaved, std::move(breakEven));
    table.rows.insert(table.rows.begin() + kAfterTimeSaved, std::move(costs));
}

}  // namespace

ComparisonTable comparisonTable(const Comparison& comparison, const QLocale& locale) {
    ComparisonTable table;
    if (comparison.empty()) return table;
    // Each row's label, and whether it is one of the insurance's rows, which have no figure
    // without insurance; the recast's row, inserted below, is not.
    struct RowOf {
        const char* label;
        bool insurance;
    };
    const RowOf labels[] = {{QT_TRANSLATE_NOOP("Korvel", "First payment"), false},
                            {QT_TRANSLATE_NOOP("Korvel", "Number of payments"), false},
                            {QT_TRANSLATE_NOOP("Korvel", "Payoff"), false},
                            {QT_TRANSLATE_NOOP("Korvel", "Total interest"), false},
                            {QT_TRANSLATE_NOOP("Korvel", "Total paid"), false},
                            {QT_TRANSLATE_NOOP("Korvel", "Interest saved"), false},
                            {QT_TRANSLATE_NOOP("Korvel", "Time saved"), false},
                            {QT_TRANSLATE_NOOP("Korvel", "Insurance paid"), true},
                            {QT_TRANSLATE_NOOP("Korvel", "Insurance ends after payment"), true},
                            {QT_TRANSLATE_NOOP("Korvel", "Total cost with insurance"), true}};
    for (const RowOf& row : labels)
        table.rows.push_back({QCoreApplication::translate("Korvel", row.label), {}, row.insurance});
    for (const ComparisonColumn& column : comparison.columns) {
        const bool biweekly = column.scenario && column.scenario->kind == Scenario::Kind::Biweekly;
        table.headers.push_back(column.scenario
                                    ? scenarioTitle(*column.scenario, locale)
                                    : QCoreApplication::translate("Korvel", "Working loan"));
        if (!column.computable) {
            for (ComparisonTable::Row& row : table.rows)
                row.cells.push_back(cannotBeComputedText());
            continue;
        }
        QString payoff = QCoreApplication::translate("Korvel", "Not paid off");
        if (column.paidOff) {
            // Without dates the biweekly payments, which are not months, are placed by the month
            // they fall in, as the other columns count their months.
            if (column.payoffDate) {
                payoff = dates::shortDateText(*column.payoffDate, locale);
            } else if (biweekly) {
                payoff = QCoreApplication::translate("Korvel", "Month %1")
                             .arg(column.payoffMonth.value_or(0));
            } else {
                payoff = QCoreApplication::translate("Korvel", "Payment %1").arg(column.payments);
            }
        }
        const QString cells[] = {
            column.payment.toCurrencyText(locale),
            QString::number(column.payments),
            payoff,
            column.interest.toCurrencyText(locale),
            column.totalPaid.toCurrencyText(locale),
            column.interestSaved ? column.interestSaved->toCurrencyText(locale) : QString(),
            column.monthsSaved ? timeText(*column.monthsSaved) : QString(),
            column.insurance ? column.insurance->paid.toCurrencyText(locale) : QString(),
            column.insurance ? insuranceEndText(column.insurance->endsAfter) : QString(),
            column.insurance ? column.insurance->totalCost.toCurrencyText(locale) : QString(),
        };
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            table.rows[r].cells.push_back(cells[r]);
    }
    addRefinanceRows(comparison, locale, table);
    addRecastRow(comparison, locale, table);
    return table;
}

int lastPaymentOf(const QByteArray& workFile, int fallback) {
    int last = fallback;
    RecordReader reader(workFile);
    workfile::readHeader(reader);
    while (const auto row = readRow(reader))
        assignIf(last, row->paymentNumber());
    return std::max(last, 1);
}

namespace {

// The number the last line of a file carries as a payment row, when it is one after the header:
// a long schedule need not be read to its end for it.
std::optional<int> lastLinePayment(const QByteArray& file) {
    qsizetype end = file.size();
    while (end > 0 && (file[end - 1] == '\n' || file[end - 1] == '\r' || file[end - 1] == ' '))
        --end;
    const qsizetype start = file.lastIndexOf('\n', end - 1) + 1;
    constexpr int kHeaderLines = 5;
    qsizetype headerEnd = -1;
    for (int i = 0; i < kHeaderLines && (i == 0 || headerEnd >= 0); ++i)
        headerEnd = file.indexOf('\n', headerEnd + 1);
    if (headerEnd < 0 || start <= headerEnd) return std::nullopt;
    RecordReader reader(file.mid(start, end - start));
    const std::optional<ScheduleRow> row = readRow(reader);
    if (!row || !row->balanceField()) return std::nullopt;
    return row->paymentNumber();
}

}  // namespace

int lastRowOf(const QByteArray& workFile) {
    if (!isLoanFile(workFile)) return 0;
    if (const std::optional<int> last = lastLinePayment(workFile)) return *last;
    int rows = 0;
    std::optional<ScheduleRow> last;
    RecordReader reader(workFile);
    workfile::readHeader(reader);
    // Only the last row's label is read as a number: a long schedule is read once, and fast.
    while (std::optional<ScheduleRow> row = readRow(reader)) {
        last = std::move(row);
        ++rows;
    }
    return last ? last->paymentNumber().value_or(rows) : 0;
}

}  // namespace korvel
