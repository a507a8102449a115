#pragma once

#include "numbers/Currency.h"
#include "schedule/LoanMath.h"
#include "workfile/LoanValues.h"

#include <optional>

namespace korvel::monthly {

// A month's interest on a balance at a yearly rate in percent. The schedules are computed in two
// forms that round differently, and each part of a schedule keeps its own form: they differ in
// the fourth decimal whenever the rate has more than four.

// The rate as the Currency the first form multiplies by; taken once per schedule.
inline std::optional<Currency> rateAsCurrency(float ratePercent) {
    return Currency::fromDouble(double(ratePercent));
}

// The payment that pays off `amount` in `months` equal payments at `ratePercent` a year, the
// growth factor in double precision: the new loan's. No value where the formula has none (no
// month) or its result is no Currency.
inline std::optional<Currency> fixedPayment(double amount, double ratePercent, int months) {
    return Currency::fromDouble(
        loanmath::levelPayment(amount, ratePercent, 1.0 + ratePercent / 1200.0, months));
}

// Balance × rate in Currency (the rate rounded to four decimals, the product rounded again),
// then / 1200 in Double: the new loan and the year an Update shows. No value when the rate or
// the product has none.
inline std::optional<Currency> interestAtCurrencyRate(Currency balance,
                                                      const std::optional<Currency>& rate) {
    if (!rate) return std::nullopt;
    const std::optional<Currency> product = Currency::multiply(balance, *rate);
    if (!product) return std::nullopt;
    return Currency::fromDouble(product->toDouble() / 1200.0);
}

// Balance × rate / 1200 all in Double, rounded once: the years after the one an Update shows.
// With `periodsPerYear` other than 12, the interest of one such period (26: biweekly).
inline std::optional<Currency> interestInDouble(Currency balance, float ratePercent,
                                                int periodsPerYear = 12) {
    return Currency::fromDouble(balance.toDouble() * double(ratePercent) /
                                (100.0 * periodsPerYear));
}

// The payment less the interest pays principal; the balance falls by it and by the extra payment.
// A step whose result would leave Currency's range leaves its value as it was.
inline void payPrincipal(Currency payment, Currency interest, Currency extra, Currency& principal,
                         Currency& balance) {
    assignIf(principal, Currency::subtract(payment, interest));
    if (const auto less = Currency::subtract(balance, principal)) {
        assignIf(balance, Currency::subtract(*less, extra));
    }
}

// The last payment only takes what is left: the principal less what it overpaid, and the payment
// what the month then pays.
inline void payOff(Currency interest, Currency& principal, Currency& balance, Currency& payment) {
    assignIf(principal, Currency::add(principal, balance));
    balance = Currency();
    assignIf(payment, Currency::add(interest, principal));
}

}  // namespace korvel::monthly
