/*
 * Turns the typed details of a new loan into its payment schedule, as the text of the working file
 * and as rows holding the same figures. The work starts from a copy of the carried values; an
 * entry that can't be read leaves the carried value standing, so a schedule is still produced. The
 * order matters: each value is set before the header line that writes it, and the term before the
 * payment that depends on it. Then each month's interest, principal and balance follow from the
 * balance of the month before.
 */
#include "engine/NewLoan.h"

#include "engine/DateText.h"
#include "engine/LoanMath.h"
#include "engine/MonthlyStep.h"
#include "engine/Numbers.h"
#include "engine/Record.h"
#include "engine/WorkFile.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

// The day `months` calendar months after the start; a day missing in the target month becomes
// that month's last day.
void addMonths(int startYear, int startMonth, int startDay, int months, int& year, int& month,
               int& day) {
    // Months counted from year 0 with January as 0. One month after 31 January 2024 is 2024 × 12 +
    // 0 + 1 = 24289, which gives year 2024, month 2, and the day drops to 29.
    const long long index = (long long)startYear * 12 + (startMonth - 1) + months;
    // Division in C++ rounds towards zero, so a negative index is rounded down by hand: -1 gives
    // year -1 and month 12, where plain division would give year 0 and month 0.
    year = int(index >= 0 ? index / 12 : -((-index + 11) / 12));
    month = int(index - (long long)year * 12) + 1;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = kDays[month - 1];
    if (month == 2) {
        const bool leap = year > 0 ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0))
                                   : QDate::isLeapYear(year);
        if (leap) last = 29;
    }
    day = startDay <= last ? startDay : last;
}

}  // namespace

NewLoanResult computeNewLoan(const NewLoanInput& input, const LoanValues& carried,
                             const QLocale& locale, const QDate& today) {
    NewLoanResult result{QByteArray(), carried, {}};
    LoanValues& state = result.values;
    const std::optional<QDate> start = dates::parseTypedDate(input.startDate, locale, today);
    assignIf(state.LoanAmount, numbers::typedCurrency(input.amount, locale));
    assignIf(state.CurrentRate, numbers::typedSingle(input.rate, locale));
    state.LoanNameValue = input.loanName;

    RecordWriter out;
    out.reserve(160 + 480 * 96);
    out.text(QLatin1String(workfile::kLoanNameLabel)).text(state.LoanNameValue).endLine();
    out.text(QLatin1String(workfile::kAmountLabel)).currency(state.LoanAmount).endLine();
    out.text(QLatin1String(workfile::kRateLabel)).single(state.CurrentRate).endLine();
    if (input.termInYears) {
        assignIf(state.LoanYears, numbers::typedSingle(input.term, locale));
        // Writes the years as typed. This must come before LoanYears is worked out anew from the
        // months further down.
        out.text(QLatin1String(workfile::kYearsLabel)).single(state.LoanYears).endLine();
    }
    assignIf(state.LoanMonths, workfile::typedLoanMonths(input.term, input.termInYears, locale));
    if (!input.termInYears) {
        out.text(QLatin1String(workfile::kMonthsLabel)).integer(state.LoanMonths).endLine();
    }
    out.text(QLatin1String(workfile::kStartLabel)).date(start).endLine();

    // The payment is worked out from the typed figures as Doubles, not from the Currency and
    // Single kept in `state`. When either can't be read, the carried payment stays.
    const auto amount = numbers::typedDouble(input.amount, locale);
    const auto rate = numbers::typedDouble(input.rate, locale);
    if (amount && rate)
        assignIf(state.MonthlyPayment, monthly::fixedPayment(*amount, *rate, state.LoanMonths));

    state.LoanYears = float(workfile::loanYearsOf(state.LoanMonths));
    state.MonthExtra = Currency();
    state.Balance = state.LoanAmount;

    // The rate is the same in every row: its Currency form is taken once.
    const std::optional<Currency> rateAsCurrency = monthly::rateAsCurrency(state.CurrentRate);
    const int years = int(state.LoanYears);
    const int startYear = start ? start->year() : 0;
    const int startMonth = start ? start->month() : 0;
    const int startDay = start ? start->day() : 0;
    // Rate, payment and extra payment are the same in every row: formatted once.
    RecordWriter rateAndPayment;
    rateAndPayment.single(state.CurrentRate).currency(state.MonthlyPayment);
    RecordWriter extra;
    extra.currency(state.MonthExtra);
    // Kept outside the loops so that the date of the last row is still there for PaymentDate.
    int year = 0, month = 0, day = 0;
    bool dated = false;
    // A carried or typed term below zero would turn into a huge size when converted, hence the
    // floor of 0.
    result.rows.reserve(std::size_t(std::max<int>(state.LoanMonths, 0)));
    for (int y = 1; y <= years; ++y) {
        RecordWriter yearLabel;
        yearLabel.labelledNumber(workfile::kYearPrefix, y);
        const int firstPayment = (y - 1) * 12 + 1;
        bool last = false;
        for (int m = firstPayment; m <= firstPayment + 11; ++m) {
            if (start) {
                // Counted from the start date, not from the row before, so a shortened month
                // doesn't shorten the later ones: a start on 31 January gives 29 February and then
                // 31 March in a leap year. The first payment falls one month after the start.
                addMonths(startYear, startMonth, startDay, m, year, month, day);
                dated = true;
            }
            // These three steps depend on their order. With a balance of 100000, a rate of 6 and a
            // payment of 599.55, the interest is 600000 / 1200 = 500, the principal 99.55 and the
            // new balance 99900.45, on which the next month's interest is taken.
            assignIf(state.MonthInterest,
                     monthly::interestAtCurrencyRate(state.Balance, rateAsCurrency));
            assignIf(state.MonthPrincipal,
                     Currency::subtract(state.MonthlyPayment, state.MonthInterest));
            assignIf(state.Balance, Currency::subtract(state.Balance, state.MonthPrincipal));

            out.fieldsOf(yearLabel).labelledNumber(workfile::kPaymentPrefix, m);
            if (start) {
                out.date(year, month, day);
            } else {
                // An empty field keeps the later fields of the row in their places.
                out.empty();
            }
            out.fieldsOf(rateAndPayment)
                .currency(state.MonthInterest)
                .currency(state.MonthPrincipal)
                .fieldsOf(extra)
                .currency(state.Balance)
                .endLine();
            result.rows.push_back({y, m, start ? QDate(year, month, day) : QDate(),
                                   state.MonthInterest, state.MonthPrincipal, state.Balance});
            // The term may end within a year: the flag carries this break out of the outer loop as
            // well.
            if (m == state.LoanMonths) {
                last = true;
                break;
            }
        }
        if (last) break;
    }
    // Without a readable start date, or without any row, the carried payment date stays.
    if (dated) state.PaymentDate = QDate(year, month, day);
    result.file = out.bytes();
    return result;
}

}  // namespace korvel
