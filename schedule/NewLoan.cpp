#include "schedule/NewLoan.h"

#include "schedule/LoanMath.h"
#include "schedule/MonthlyStep.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

// A calendar day as a row writes it: the year may lie outside what a QDate counts from.
struct Day {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The day `months` calendar months after the start; a day missing in the target month becomes
// that month's last day.
Day addMonths(const QDate& start, int months) {
    const long long index = (long long)start.year() * 12 + (start.month() - 1) + months;
    Day d;
    d.year = int(index >= 0 ? index / 12 : -((-index + 11) / 12));
    d.month = int(index - (long long)d.year * 12) + 1;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = kDays[d.month - 1];
    if (d.month == 2) {
        const bool leap = d.year > 0 ? (d.year % 4 == 0 && (d.year % 100 != 0 || d.year % 400 == 0))
                                     : QDate::isLeapYear(d.year);
        if (leap) last = 29;
    }
    d.day = std::min(start.day(), last);
    return d;
}

// The loan's own variables from the input, the term's years only where it is typed in years.
void takeInputs(const NewLoanInput& input, LoanValues& state) {
    state.LoanNameValue = input.loanName;
    state.LoanAmount = input.amount.currency;
    state.CurrentRate = input.rate.single;
    if (input.term.years) state.LoanYears = *input.term.years;
    state.LoanMonths = input.term.months;
}

// The five header lines: name, amount, rate, the term as typed (years or months), start date.
void writeHeader(RecordWriter& out, const LoanValues& state, bool termInYears,
                 const std::optional<QDate>& start) {
    out.text(QLatin1String(workfile::kLoanNameLabel)).text(state.LoanNameValue).endLine();
    out.text(QLatin1String(workfile::kAmountLabel)).currency(state.LoanAmount).endLine();
    out.text(QLatin1String(workfile::kRateLabel)).single(state.CurrentRate).endLine();
    if (termInYears) {
        out.text(QLatin1String(workfile::kYearsLabel)).single(state.LoanYears).endLine();
    } else {
        out.text(QLatin1String(workfile::kMonthsLabel)).integer(state.LoanMonths).endLine();
    }
    out.text(QLatin1String(workfile::kStartLabel)).date(start).endLine();
}

// The payment from the amount and rate as Doubles; the balance starts at the whole amount.
void startSchedule(const NewLoanInput& input, LoanValues& state) {
    assignIf(state.MonthlyPayment,
             monthly::fixedPayment(input.amount.real, input.rate.real, state.LoanMonths));
    state.LoanYears = float(workfile::loanYearsOf(state.LoanMonths));
    state.MonthExtra = Currency();
    state.Balance = state.LoanAmount;
}

// One month: the interest on the balance after the month before, the rest of the payment off the
// balance.
void payMonth(LoanValues& state, const std::optional<Currency>& rateAsCurrency) {
    assignIf(state.MonthInterest, monthly::interestAtCurrencyRate(state.Balance, rateAsCurrency));
    assignIf(state.MonthPrincipal, Currency::subtract(state.MonthlyPayment, state.MonthInterest));
    assignIf(state.Balance, Currency::subtract(state.Balance, state.MonthPrincipal));
}

// The rows, payment 1 to the term's last, each year's twelve under its label. `state` is left
// with the last row's values.
void writeRows(RecordWriter& out, LoanValues& state, const std::optional<QDate>& start,
               std::vector<NewLoanRow>& rows) {
    // The rate is the same in every row: its Currency form is taken once.
    const std::optional<Currency> rateAsCurrency = monthly::rateAsCurrency(state.CurrentRate);
    // Rate, payment and extra payment are the same in every row: formatted once.
    RecordWriter rateAndPayment;
    rateAndPayment.single(state.CurrentRate).currency(state.MonthlyPayment);
    RecordWriter extra;
    extra.currency(state.MonthExtra);
    rows.reserve(std::size_t(std::max<int>(state.LoanMonths, 0)));
    const int years = int(state.LoanYears);
    Day date;
    for (int y = 1; y <= years; ++y) {
        RecordWriter yearLabel;
        yearLabel.labelledNumber(workfile::kYearPrefix, y);
        const int firstPayment = (y - 1) * 12 + 1;
        const int lastPayment = std::min<int>(firstPayment + 11, state.LoanMonths);
        for (int m = firstPayment; m <= lastPayment; ++m) {
            if (start) date = addMonths(*start, m);
            payMonth(state, rateAsCurrency);
            out.fieldsOf(yearLabel).labelledNumber(workfile::kPaymentPrefix, m);
            if (start) {
                out.date(date.year, date.month, date.day);
            } else {
                out.empty();
            }
            out.fieldsOf(rateAndPayment)
                .currency(state.MonthInterest)
                .currency(state.MonthPrincipal)
                .fieldsOf(extra)
                .currency(state.Balance)
                .endLine();
            rows.push_back({y, m, start ? QDate(date.year, date.month, date.day) : QDate(),
                            state.MonthInterest, state.MonthPrincipal, state.Balance});
        }
    }
    if (start && !rows.empty()) state.PaymentDate = QDate(date.year, date.month, date.day);
}

}  // namespace

NewLoanResult computeNewLoan(const NewLoanInput& input, const LoanValues& carried) {
    NewLoanResult result{QByteArray(), carried, {}};
    LoanValues& state = result.values;
    takeInputs(input, state);
    RecordWriter out;
    out.reserve(160 + 480 * 96);
    writeHeader(out, state, input.term.years.has_value(), input.start);
    startSchedule(input, state);
    writeRows(out, state, input.start, result.rows);
    result.file = out.bytes();
    return result;
}

}  // namespace korvel
