#pragma once

#include "numbers/Currency.h"
#include "workfile/LoanValues.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace korvel {

class RecordReader;

// The payment that pays off `balance` over `months` at `ratePercent` a year, as the yearly window
// computes it: the growth factor 1 + r / 1200 is held in single precision, so the fourth decimal
// can differ from the new loan calculation's. A rate of 0 gives balance ÷ months. No value where
// the formula has none (no month left).
std::optional<Currency> yearPayment(Currency balance, float ratePercent, int months);

// What "C&alculate" works from: the payment number before the year shown, the term in months as
// the main window gives it, and the rate typed into the window.
struct CalculateInput {
    int before = 0;
    std::int16_t loanMonths = 0;
    float rate = 0;
};

// The payment and the loan variables it leaves: the rate it was computed at, the opening balance
// as LoanAmount, and the term.
struct YearPaymentResult {
    Currency payment;
    LoanValues values;
};

// The payment from the year shown on, for the schedule in `workFile`: payment 1's own payment for
// year 1, else the payment that pays off the year's opening balance over the rest of the term.
// The rate and the amount start as `carried` has them. No value when there is no payment to show.
std::optional<YearPaymentResult> calculateYearPayment(const QByteArray& workFile,
                                                      const CalculateInput& input,
                                                      const LoanValues& carried);
// The same of the records `workFile` gives from the file's start, read a row at a time.
std::optional<YearPaymentResult> calculateYearPayment(RecordReader& workFile,
                                                      const CalculateInput& input,
                                                      const LoanValues& carried);

}  // namespace korvel
