#include "numbers/Currency.h"

#include "numbers/DecimalDigits.h"
#include "numbers/DecimalNumber.h"
#include "numbers/PerLocale.h"

#include <QLocale>
#include <QStringList>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace korvel {

namespace {

constexpr std::uint64_t kMaxMagnitude = std::uint64_t(std::numeric_limits<std::int64_t>::max());

// A magnitude and a sign to a signed raw value; fails outside the 64-bit range.
std::optional<Currency> fromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude <= kMaxMagnitude) {
        const auto m = static_cast<std::int64_t>(magnitude);
        return Currency::fromRaw(negative ? -m : m);
    }
    if (negative && magnitude == kMaxMagnitude + 1) {
        return Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    }
    return std::nullopt;
}

std::uint64_t magnitudeOf(std::int64_t v) {
    return v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
}

// Rounds quotient + remainder/divisor to an integer, ties to even. Returns false on overflow.
bool roundHalfEven(std::uint64_t& quotient, std::uint64_t remainder, std::uint64_t divisor) {
    const std::uint64_t twice = remainder * 2;  // remainder < divisor <= 2^62 in every caller
    if (twice > divisor || (twice == divisor && (quotient & 1))) {
        if (quotient == std::numeric_limits<std::uint64_t>::max()) return false;
        ++quotient;
    }
    return true;
}

}  // namespace

std::optional<Currency> Currency::fromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return Currency();
    const bool negative = value < 0;
    // The value's own bits: |value| = mantissa × 2^(exp2 − 53), with a 53-bit mantissa for
    // normal numbers (subnormals are far below a ten-thousandth and come out as 0).
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = int((bits >> 52) & 0x7ff);
    if (biased == 0) return Currency();
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int exp2 = biased - 1022;
    // value × 10^4 = mantissa × 625 × 2^(exp2 − 53 + 4); mantissa × 625 < 2^63 is exact.
    const std::uint64_t scaled = mantissa * 625;
    const int shift = exp2 - 53 + 4;
    std::uint64_t magnitude = 0;
    if (shift >= 0) {
        if (shift >= 63 || scaled > (kMaxMagnitude + 1) >> shift) return std::nullopt;
        magnitude = scaled << shift;
    } else {
        const int right = -shift;
        if (right >= 64) {
            // Below 2^-64 of the unit: only a value above one half can round up, and none is.
            magnitude = 0;
        } else {
            magnitude = scaled >> right;
            const std::uint64_t remainder = scaled & ((std::uint64_t(1) << right) - 1);
            const std::uint64_t half = std::uint64_t(1) << (right - 1);
            if (remainder > half || (remainder == half && (magnitude & 1))) ++magnitude;
        }
    }
    return fromMagnitude(negative, magnitude);
}

std::optional<Currency> Currency::fromDecimal(const DecimalNumber& value) {
    if (value.isZero()) return Currency();
    const std::string& digits = value.digits();
    const long long shift = value.exponent() + 4;  // raw = digits × 10^shift
    const long long length = static_cast<long long>(digits.size());
    const long long intLength = length + shift;
    if (intLength > 19) return std::nullopt;
    std::uint64_t magnitude = 0;
    auto push = [&magnitude](int digit) {
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
        return true;
    };
    if (shift >= 0) {
        for (char c : digits) {
            if (!push(c - '0')) return std::nullopt;
        }
        for (long long i = 0; i < shift; ++i) {
            if (!push(0)) return std::nullopt;
        }
        return fromMagnitude(value.negative(), magnitude);
    }
    for (long long i = 0; i < intLength; ++i) {
        if (!push(digits[std::size_t(i)] - '0')) return std::nullopt;
    }
    // The digits have no trailing zeros, so anything after the first dropped digit is non-zero.
    const long long firstDropped = intLength;
    const int first = firstDropped < 0 ? 0 : digits[std::size_t(firstDropped)] - '0';
    const bool moreAfter = firstDropped < 0 || firstDropped + 1 < length;
    if (first > 5 || (first == 5 && moreAfter) || (first == 5 && !moreAfter && (magnitude & 1))) {
        if (magnitude == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
        ++magnitude;
    }
    return fromMagnitude(value.negative(), magnitude);
}

double Currency::toDouble() const {
    return double(raw_) / double(kScale);
}

std::optional<Currency> Currency::multiply(Currency a, Currency b) {
    const bool negative = (a.raw_ < 0) != (b.raw_ < 0);
    const std::uint64_t x = magnitudeOf(a.raw_);
    const std::uint64_t y = magnitudeOf(b.raw_);
    if (((x | y) >> 32) == 0) {
        // The common case (a balance times a rate): the product fits in 64 bits.
        const std::uint64_t product = x * y;
        std::uint64_t magnitude = product / std::uint64_t(kScale);
        if (!roundHalfEven(magnitude, product % std::uint64_t(kScale), std::uint64_t(kScale))) {
            return std::nullopt;
        }
        return fromMagnitude(negative, magnitude);
    }
    // 64 × 64 → 128 bits in four 32-bit limbs, most significant first.
    const std::uint64_t xl = x & 0xffffffffu, xh = x >> 32;
    const std::uint64_t yl = y & 0xffffffffu, yh = y >> 32;
    const std::uint64_t ll = xl * yl, lh = xl * yh, hl = xh * yl, hh = xh * yh;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    const std::uint64_t lo = (mid << 32) | (ll & 0xffffffffu);
    const std::uint64_t hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
    const std::uint64_t limbs[4] = {hi >> 32, hi & 0xffffffffu, lo >> 32, lo & 0xffffffffu};
    std::uint64_t quotient[4] = {};
    std::uint64_t remainder = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t current = (remainder << 32) | limbs[i];
        quotient[i] = current / std::uint64_t(kScale);
        remainder = current % std::uint64_t(kScale);
    }
    if (quotient[0] != 0 || quotient[1] != 0) return std::nullopt;
    std::uint64_t magnitude = (quotient[2] << 32) | quotient[3];
    if (!roundHalfEven(magnitude, remainder, std::uint64_t(kScale))) return std::nullopt;
    return fromMagnitude(negative, magnitude);
}

std::int64_t Currency::roundedCents() const {
    std::int64_t cents = raw_ / 100;
    const std::int64_t rest = raw_ % 100;
    if (rest >= 50) ++cents;
    if (rest <= -50) --cents;
    return cents;
}

QString Currency::toRecordText() const {
    char text[kRecordTextLimit];
    return QString::fromLatin1(text, writeRecordText(text));
}

// The length is worked out first and the digits written backwards from where they end.
int Currency::writeRecordText(char* at) const {
    const std::uint64_t magnitude =
        raw_ < 0 ? std::uint64_t(0) - std::uint64_t(raw_) : std::uint64_t(raw_);
    const std::uint64_t whole = magnitude / std::uint64_t(kScale);
    unsigned fraction = unsigned(magnitude % std::uint64_t(kScale));
    int decimals = 0;
    if (fraction != 0) {
        decimals = 4;
        while (fraction % 10 == 0) {  // no trailing zeros
            fraction /= 10;
            --decimals;
        }
    }
    const int sign = raw_ < 0 ? 1 : 0;
    const int wholeDigits = digits::digitCount(whole);
    if (sign) *at = '-';
    char* const point = at + sign + wholeDigits;
    digits::digitsBackwards(point, whole);
    if (decimals != 0) {
        *point = '.';
        digits::digitsBackwards(point + 1 + decimals, fraction, decimals);
    }
    return sign + wholeDigits + (decimals != 0 ? decimals + 1 : 0);
}

namespace {

// The locale's currency pattern for one sign and one number of decimals: a sample amount's text
// cut where its number stands, so an amount's own digits (from the integer, never from a double,
// whose cents drift above 2^46 dollars) go in between. Worked out once per locale: the sample
// formatting costs several times the amount's own.
struct CurrencyPattern {
    bool usable = false;  // the sample's number is found in its text
    QStringList pieces;   // the sample text split at its number
};

struct LocaleCurrency {
    QLocale locale;
    CurrencyPattern patterns[2][2];  // [negative][cents]
    QString decimalPoint;
    QString digits[10];
};

CurrencyPattern patternFor(const QLocale& locale, bool negative, bool cents) {
    const int decimals = cents ? 2 : 0;
    const QString sampleText =
        locale.toCurrencyString(negative ? -1234.56 : 1234.56, QString(), decimals);
    const QString sampleNumber = locale.toString(cents ? 1234.56 : 1235.0, 'f', decimals);
    if (!sampleText.contains(sampleNumber)) return {};
    return {true, sampleText.split(sampleNumber)};
}

const LocaleCurrency& localeCurrency(const QLocale& locale) {
    return perLocale(locale, [](const QLocale& l) {
        LocaleCurrency entry;
        entry.locale = l;
        for (int negative = 0; negative < 2; ++negative) {
            for (int cents = 0; cents < 2; ++cents)
                entry.patterns[negative][cents] = patternFor(l, negative, cents);
        }
        entry.decimalPoint = l.decimalPoint();
        for (int d = 0; d < 10; ++d)
            entry.digits[d] = l.toString(qulonglong(d));
        return entry;
    });
}

// `magnitude` hundredths as the locale writes a number with two decimals, in its own digits.
QString centsNumber(const LocaleCurrency& known, std::uint64_t magnitude) {
    const std::uint64_t fraction = magnitude % 100;
    return known.locale.toString(qulonglong(magnitude / 100)) + known.decimalPoint +
           known.digits[fraction / 10] + known.digits[fraction % 10];
}

// `magnitude` hundredths (or units, when `cents` is false) in the locale's currency pattern.
QString currencyText(bool negative, std::uint64_t magnitude, bool cents, const QLocale& locale) {
    const LocaleCurrency& known = localeCurrency(locale);
    const CurrencyPattern& pattern = known.patterns[negative][cents];
    if (!pattern.usable) {
        const int decimals = cents ? 2 : 0;
        const double value = double(magnitude) / (cents ? 100.0 : 1.0);
        return locale.toCurrencyString(magnitude == 0 ? 0.0
                                       : negative     ? -value
                                                      : value,
                                       QString(), decimals);
    }
    const QString number =
        cents ? centsNumber(known, magnitude) : locale.toString(qulonglong(magnitude));
    return pattern.pieces.join(number);
}

}  // namespace

QString Currency::toCurrencyText(const QLocale& locale) const {
    const std::int64_t cents = roundedCents();
    return currencyText(cents < 0, magnitudeOf(cents), true, locale);
}

QString Currency::toNumberText(const QLocale& locale) const {
    const std::int64_t cents = roundedCents();
    const QString number = centsNumber(localeCurrency(locale), magnitudeOf(cents));
    return cents < 0 ? locale.negativeSign() + number : number;
}

QString Currency::toWholeCurrencyText(const QLocale& locale) const {
    // Halves of a unit away from zero, from the exact amount (rounding its cents first would
    // round twice).
    const std::uint64_t magnitude = magnitudeOf(raw_);
    const std::uint64_t units = magnitude / kScale + (magnitude % kScale >= kScale / 2 ? 1 : 0);
    return currencyText(raw_ < 0 && units != 0, units, false, locale);
}

}  // namespace korvel
