/*
 * Turns unsigned 64-bit integers into decimal text inside a buffer the caller owns, with no
 * terminator and no bounds check. Digits come out last to first, so a caller with a fixed start
 * takes the length from digitCount, adds it to the start and passes that end to digitsBackwards.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// Decimal digits written straight into a buffer, for the record files' numbers and amounts.
namespace korvel::digits {

// The two digits of n, from 00 to 99, stand at offsets 2n and 2n + 1.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of `value` ending just before `end`; returns the first character.
inline char* digitsBackwards(char* end, std::uint64_t value, int minDigits = 1) {
    char* p = end;
    while (value >= 100) {
        const std::size_t pair = std::size_t(value % 100) * 2;
        value /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
        minDigits -= 2;
    }
    // Runs at least once, so 0 still gives a digit, then pads with zeros up to minDigits: 5 with a
    // minimum of 2 becomes 05.
    do {
        *--p = char('0' + value % 10);
        value /= 10;
        --minDigits;
    } while (value != 0 || minDigits > 0);
    return p;
}

// Entry n is the smallest value with n + 1 digits; the last index, 19, is needed for 64-bit
// lengths.
inline constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL,
                                                 10000000000000000000ULL};

// The number of decimal digits of `value` (1 for 0), from its bit length without a loop.
inline int digitCount(std::uint64_t value) {
    if (value < 10) return 1;
    const int bits = 64 - std::countl_zero(value | 1);
    // The guess is the digit count or one less, which the table settles: 999 and 1000 both have 10
    // bits and guess 3, but only 1000 reaches entry 3 and gets 4.
    const int guess = (bits * 1233) >> 12;  // 1233 / 4096 ≈ log10(2)
    return guess + (value >= kPowersOfTen[guess] ? 1 : 0);
}

}  // namespace korvel::digits
