/*
 * Narrows exact decimals, or text read through DecimalNumber::parseTyped, to a double, a float or
 * a 16-bit integer, and writes a float back as record text. A failed parse or an out-of-range
 * value comes out as an empty optional. Integers are rounded from the double in integerFromDouble,
 * which termMonths also uses for years.
 */
#include "numbers/Numbers.h"

#include "numbers/DecimalNumber.h"

#include <QLocale>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace korvel::numbers {

std::optional<std::int16_t> integerFromDouble(double value) {
    // NaN must stop here: both range comparisons below are false for it, and the cast would then
    // be undefined.
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default rounding mode: ties to even
    // Tested after rounding, so 32767.4 passes as 32767, but the tie 32767.5 rounds to 32768 and
    // fails.
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> termMonths(bool inYears, const std::optional<double>& number,
                                       const std::optional<std::int16_t>& integer) {
    if (!inYears) return integer;
    if (!number) return std::nullopt;
    // 2.5 years give 30 payments.
    return integerFromDouble(12.0 * *number);
}

std::optional<double> toDouble(const DecimalNumber& value) {
    return value.toDouble();
}

std::optional<float> toSingle(const DecimalNumber& value) {
    return value.toSingle();
}

std::optional<std::int16_t> toInteger(const DecimalNumber& value) {
    const auto d = value.toDouble();
    if (!d) return std::nullopt;
    return integerFromDouble(*d);
}

std::optional<double> typedDouble(const QString& text, const QLocale& locale) {
    const auto n = DecimalNumber::parseTyped(text, locale);
    if (!n) return std::nullopt;
    return n->toDouble();
}

std::optional<float> typedSingle(const QString& text, const QLocale& locale) {
    const auto n = DecimalNumber::parseTyped(text, locale);
    if (!n) return std::nullopt;
    return n->toSingle();
}

std::optional<std::int16_t> typedInteger(const QString& text, const QLocale& locale) {
    const auto n = DecimalNumber::parseTyped(text, locale);
    if (!n) return std::nullopt;
    return toInteger(*n);
}

QString singleRecordText(float value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (value == 0) return QStringLiteral("0");
    // d.dddddde±XX, with a period whatever the process's C locale says (Qt sets it from the
    // system's, and a comma would split the record field in two).
    char buffer[32];
    // Six decimals make seven significant digits. Rounding happens here, once; the code below only
    // drops zeros and places the point.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, double(value),
                                   std::chars_format::scientific, 6)
                         .ptr;
    const std::string scientific(buffer, end);
    const bool negative = scientific[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = start; i < ePos; ++i) {
        if (scientific[i] != '.') digits.push_back(scientific[i]);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::stoi(scientific.substr(ePos + 1));

    std::string plain;
    if (exponent >= 0) {
        // 1234.5 has digits "12345" and exponent 3: four digits go before the point and "5" after
        // it. 1000 has the single digit "1", padded to "1000".
        std::string intPart = digits.substr(0, std::min<std::size_t>(digits.size(), exponent + 1));
        while (intPart.size() < std::size_t(exponent) + 1)
            intPart.push_back('0');
        plain = intPart;
        if (digits.size() > std::size_t(exponent) + 1) {
            plain += '.';
            plain.append(digits, std::size_t(exponent) + 1);
        }
    } else {
        plain = "0.";
        // 0.00125 has digits "125" and exponent -3, so two zeros follow the point.
        plain.append(std::size_t(-exponent - 1), '0');
        plain += digits;
    }
    std::string out;
    // The minus sign is not counted, so a value and its negative take the same form. 1e14 fills
    // exactly 15 characters; 1e15 needs 16 and becomes "1E+15".
    if (plain.size() <= 15) {
        out = plain;
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    }
    return QString::fromLatin1((negative ? "-" : "") + out);
}

}  // namespace korvel::numbers
