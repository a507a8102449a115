/*
 * Takes a percentage of an amount in 64-bit integers, without forming the full product, and lets
 * the remainder decide the rounding to cents.
 */
#include "whatif/PercentOf.h"

namespace korvel {

Division productOver(std::int64_t a, std::int64_t b, std::int64_t d) {
    // With a 7, b 5 and d 3, whole is 2 and rest 1: 10 + 5 / 3 = 11, remainder 2, as 35 ÷ 3 gives.
    const std::int64_t whole = a / d, rest = a % d;
    return {whole * b + rest * b / d, rest * b % d};
}

Currency percentInCents(Currency amount, Currency percent, std::int64_t parts) {
    // In cents: amount (ten-thousandths of a dollar) × percent (ten-thousandths of a percent)
    // ÷ (10^4 × 10^4 × 100 × parts) × 100.
    const std::int64_t divisor = 100'000'000 * parts;
    if (amount <= Currency() || percent <= Currency() || parts < 1) return Currency();
    const Division cents = productOver(amount.raw(), percent.raw(), divisor);
    std::int64_t rounded = cents.quotient;
    const std::int64_t twice = 2 * cents.remainder;
    if (twice > divisor || (twice == divisor && rounded % 2 != 0)) ++rounded;
    return Currency::fromRaw(rounded * (Currency::kScale / 100));
}

}  // namespace korvel
