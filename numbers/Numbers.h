#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QLocale;

namespace korvel {

class DecimalNumber;

// The non-money number types of the loan model and how text becomes one of them.
// Single is a 32-bit float (rates, year counts); Integer is 16-bit signed (payment counts).
namespace numbers {

// Nearest whole number, halves to the even one; fails outside the 16-bit range.
std::optional<std::int16_t> integerFromDouble(double value);

// The payments of a term from its value read as a number and as an integer: 12 × years rounded
// to a whole number with ties to even, or the months themselves. No value when it has none.
std::optional<std::int16_t> termMonths(bool inYears, const std::optional<double>& number,
                                       const std::optional<std::int16_t>& integer);

std::optional<double> toDouble(const DecimalNumber& value);
std::optional<float> toSingle(const DecimalNumber& value);
std::optional<std::int16_t> toInteger(const DecimalNumber& value);

// Typed input in the locale's forms (blanks, sign or parentheses, currency symbol, grouping). An
// amount is read by typed::amountOf (numbers/TypedInput.h), into both forms a loan takes it in.
std::optional<double> typedDouble(const QString& text, const QLocale& locale);
std::optional<float> typedSingle(const QString& text, const QLocale& locale);
std::optional<std::int16_t> typedInteger(const QString& text, const QLocale& locale);

// Record-file form of a Single: at most seven significant digits, trailing zeros dropped,
// plain decimal unless that would take more than 15 characters.
QString singleRecordText(float value);

}  // namespace numbers
}  // namespace korvel
