/*
 * Positions a reader at a loan year and collects up to twelve rows from there as display texts and
 * totals. skipToPayment consumes the matching row too, so after a skip to payment 12 the next row
 * read is payment 13. Both functions write into the shared LoanValues, which carries values from
 * one row to the next, so the skip has to come before readYearRows on the same reader.
 */
#include "workfile/YearRows.h"

#include "numbers/DateText.h"
#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

namespace korvel {

namespace {

void addTo(Currency& total, Currency amount) {
    // When the sum gives no value, the total stays as it was.
    if (const auto sum = Currency::add(total, amount)) total = *sum;
}

}  // namespace

void skipToPayment(RecordReader& reader, LoanValues& state, int before, SkipMatch match) {
    // Nothing precedes payment 1, so the reader must stay on the first row.
    if (before == 0) return;
    const QString wanted = QLatin1String(workfile::kPaymentPrefix) + QString::number(before);
    RepeatingField<float> rateOf(&Field::toSingle);
    // Each row read overwrites the one before: only the last one's values are kept.
    std::optional<ScheduleRow> last;
    while (auto row = readRow(reader)) {
        // Decided before the row is moved into last below, since its fields can't be relied on
        // afterwards.
        const bool found = match == SkipMatch::Label ? row->paymentLabel() == wanted
                                                     : row->paymentNumber() == before;
        if (match == SkipMatch::Label) {
            if (const auto rate = rateOf(row->rateField())) state.CurrentRate = *rate;
        } else {
            last = std::move(row);
        }
        if (found) break;
    }
    if (last) last->keepIn(state);
}

YearRows readYearRows(RecordReader* reader, LoanValues& state, const QLocale& locale) {
    constexpr int kRows = 12;
    YearRows year;
    Currency firstPayment;
    for (int i = 0; i < kRows && reader && !reader->atEnd(); ++i) {
        const std::optional<ScheduleRow> row = readRow(*reader);
        if (!row) break;
        row->keepIn(state);
        // Taken after keepIn, so a first payment that does not convert shows the value already in
        // state.
        if (i == 0) firstPayment = state.MonthlyPayment;
        YearRowTexts texts;
        texts.n1 = row->paymentLabel().mid(7);
        if (const auto date = row->date()) texts.d1 = dates::shortDateText(*date, locale);
        // The amounts come from state, not from the row: a field that does not convert repeats the
        // previous value in both text and total.
        texts.t1 = state.MonthInterest.toCurrencyText(locale);
        texts.p1 = state.MonthPrincipal.toCurrencyText(locale);
        texts.e1 = state.MonthExtra.toCurrencyText(locale);
        texts.extra = state.MonthExtra;
        texts.r1 = state.Balance.toCurrencyText(locale);
        addTo(year.interest, state.MonthInterest);
        addTo(year.principal, state.MonthPrincipal);
        addTo(year.extra, state.MonthExtra);
        year.yearLabel = row->yearLabel();
        year.rows.push_back(std::move(texts));
    }
    // With the locale's decimal sign, so that the box unchanged reads back as the same rate: in
    // de_DE "6.125" would read as 6125.
    year.rateText = typed::withDecimalPoint(numbers::singleRecordText(state.CurrentRate), locale);
    year.paymentText = firstPayment.toCurrencyText(locale);
    return year;
}

}  // namespace korvel
