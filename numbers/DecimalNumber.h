#pragma once

#include <QString>

#include <optional>
#include <string>

class QLocale;

namespace korvel {

// A digit 0 to 9 of ASCII, as the record syntax and the program's plain forms write them (QChar's
// own test takes the digits of every script).
constexpr bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Text as a locale writes it, made plain for reading: the locale's own digits (Arabic-Indic,
// Persian, any decimal digit) become ASCII digits, and the direction marks some locales put around
// numbers and dates are dropped.
QString plainLocaleText(const QString& text);

// A number exactly as it was written: sign, significant digits and a power of ten. Conversions
// into the program's number types start from here, so each rounds once, from the exact value.
class DecimalNumber {
public:
    // Plain record-file syntax: optional sign, digits with an optional period, optional exponent.
    static std::optional<DecimalNumber> parseRecord(const QString& text);
    // What a person types: blanks around, a sign or enclosing parentheses, the locale's currency
    // symbol, digit grouping in threes, decimal sign and an exponent, in the locale's digits or
    // ASCII. A text the locale's form cannot read is read in the record syntax, which the boxes
    // show numbers from a file in.
    static std::optional<DecimalNumber> parseTyped(const QString& text, const QLocale& locale);

    bool negative() const { return negative_; }
    // Significant digits without leading zeros; empty for zero.
    const std::string& digits() const { return digits_; }
    // The value is digits × 10^exponent.
    long long exponent() const { return exponent_; }
    bool isZero() const { return digits_.empty(); }

    std::optional<double> toDouble() const;
    std::optional<float> toSingle() const;

private:
    static std::optional<DecimalNumber> parseLocaleForm(const QString& plain,
                                                        const QLocale& locale);
    static std::optional<DecimalNumber> fromParts(bool negative, const std::string& intDigits,
                                                  const std::string& fracDigits,
                                                  const std::string& expText);
    std::string scientificAscii() const;
    // Below 1 in magnitude: out of range only by underflow, which rounds to zero.
    bool isTiny() const { return exponent_ + static_cast<long long>(digits_.size()) <= 0; }

    bool negative_ = false;
    std::string digits_;
    long long exponent_ = 0;
};

}  // namespace korvel
