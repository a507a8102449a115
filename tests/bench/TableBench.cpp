// Where korvel-cli's schedule and text reports spend their time: the currency text of an amount,
// and the table of a 40-year schedule, built from the computed rows against read back from the
// file's text (the yardstick), then written as CSV.

#include "numbers/Currency.h"
#include "outputs/LoanTable.h"
#include "outputs/TableFormats.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/LoanValues.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

korvel::NewLoanResult fortyYearLoan() {
    return korvel::computeNewLoan({"Forty years", "250000", "6.5", "40", "2024-01-15", true},
                                  korvel::LoanValues(), kLocale, QDate(2026, 1, 1));
}

// A spread of amounts, both signs, as a schedule's columns hold them.
void BM_CurrencyText(benchmark::State& state) {
    std::int64_t raw = -123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvel::Currency::fromRaw(raw).toCurrencyText(kLocale));
        raw += 7919131;
    }
}
BENCHMARK(BM_CurrencyText);

void BM_ScheduleTableFromRows(benchmark::State& state) {
    const korvel::NewLoanResult loan = fortyYearLoan();
    for (auto _ : state)
        benchmark::DoNotOptimize(korvel::loanTableOf(loan));
}
BENCHMARK(BM_ScheduleTableFromRows)->Unit(benchmark::kMicrosecond);

void BM_ScheduleTableReadBack(benchmark::State& state) {
    const korvel::NewLoanResult loan = fortyYearLoan();
    for (auto _ : state)
        benchmark::DoNotOptimize(korvel::readLoanTable(loan.file));
}
BENCHMARK(BM_ScheduleTableReadBack)->Unit(benchmark::kMicrosecond);

void BM_ScheduleCsv(benchmark::State& state) {
    const auto table = korvel::loanTableOf(fortyYearLoan());
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvel::writeCsv(*table));
    }
}
BENCHMARK(BM_ScheduleCsv)->Unit(benchmark::kMicrosecond);

}  // namespace
