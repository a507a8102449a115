#pragma once

#include "engine/Currency.h"

#include <optional>

namespace korvel::monthly {

// A month's interest on a balance at a yearly rate in percent. The schedules are computed in two
// forms that round differently, and each part of a schedule keeps its own form: they differ in
// the fourth decimal whenever the rate has more than four.

// The rate as the Currency the first form multiplies by; taken once per schedule.
inline std::optional<Currency> rateAsCurrency(float ratePercent) {
    return Currency::fromDouble(double(ratePercent));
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
inline std::optional<Currency> interestInDouble(Currency balance, float ratePercent) {
    return Currency::fromDouble(balance.toDouble() * double(ratePercent) / 1200.0);
}

}  // namespace korvel::monthly
