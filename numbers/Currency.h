#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

class QLocale;

namespace korvel {

class DecimalNumber;

// An exact amount of money: a signed 64-bit count of ten-thousandths. Every conversion into it
// rounds to the nearest 0.0001 with ties to even, and every operation that leaves the range
// fails (returns no value) instead of wrapping, so a caller can keep the value it had.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        return Currency(tenThousandths);
    }
    static constexpr Currency fromUnits(std::int64_t units) { return Currency(units * kScale); }

    // Rounds the exact binary value of `value`; fails for NaN, infinities and out-of-range values.
    static std::optional<Currency> fromDouble(double value);
    // Rounds the exact decimal value (no binary intermediate).
    static std::optional<Currency> fromDecimal(const DecimalNumber& value);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const;

    // Inline: a schedule row takes two differences.
    static std::optional<Currency> add(Currency a, Currency b) {
        std::int64_t sum = 0;
        if (addOverflows(a.raw_, b.raw_, sum)) return std::nullopt;
        return Currency(sum);
    }
    static std::optional<Currency> subtract(Currency a, Currency b) {
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
        if ((b.raw_ < 0 && a.raw_ > kMax + b.raw_) || (b.raw_ > 0 && a.raw_ < kMin + b.raw_)) {
            return std::nullopt;
        }
        return Currency(a.raw_ - b.raw_);
    }
    // The exact product rounded to 0.0001, ties to even.
    static std::optional<Currency> multiply(Currency a, Currency b);

    // Whole cents, halves rounded away from zero: how an amount is brought to cents for display.
    std::int64_t roundedCents() const;

    // Record-file form: up to four decimals, no trailing zeros, leading zero kept ("0.5").
    QString toRecordText() const;
    // Writes the record-file form at `at`, which has room for kRecordTextLimit characters, and
    // returns its length: the record writer's hot path, with no text in between.
    static constexpr int kRecordTextLimit = 1 + 20 + 1 + 4;
    int writeRecordText(char* at) const;
    // The locale's currency form with two decimals ("$1,234.56").
    QString toCurrencyText(const QLocale& locale) const;
    // Its number part alone, in the same digits, a negative amount with the locale's minus sign
    // before it ("-1,234.56"), never a negative zero.
    QString toNumberText(const QLocale& locale) const;
    // The same form of the whole amount, rounded to units (halves away from zero), without the
    // decimals ("$1,235"): for marks on a chart's axis.
    QString toWholeCurrencyText(const QLocale& locale) const;

    friend constexpr bool operator==(Currency a, Currency b) { return a.raw_ == b.raw_; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.raw_ <=> b.raw_; }

private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    static constexpr bool addOverflows(std::int64_t a, std::int64_t b, std::int64_t& sum) {
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
        if ((b > 0 && a > kMax - b) || (b < 0 && a < kMin - b)) return true;
        sum = a + b;
        return false;
    }
    std::int64_t raw_ = 0;
};

}  // namespace korvel
