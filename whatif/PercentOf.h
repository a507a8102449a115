#pragma once

#include "numbers/Currency.h"

#include <cstdint>

namespace korvel {

// a × b ÷ d of non-negative integers, as a quotient and a remainder, where b × d and the
// quotient fit in 64 bits though a × b may not.
struct Division {
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
};
Division productOver(std::int64_t a, std::int64_t b, std::int64_t d);

// `percent` ÷ `parts` percent of `amount`, rounded to cents with halves to even: the mortgage
// insurance of a month (parts 12), a refinance's points (parts 1). Both are at least 0; 0 for
// anything less.
Currency percentInCents(Currency amount, Currency percent, std::int64_t parts);

}  // namespace korvel
