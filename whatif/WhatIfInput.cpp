/*
 * Turns the texts of the "what if" commands into values checked against their ranges. ValueForm
 * reads the text in the locale's forms or in the fixed one, and each function converts the number
 * to the type it is held in, then tests its bounds. An unreadable text and a value out of range
 * both give none, so a caller cannot tell them apart. A typed ValueForm keeps a pointer to its
 * locale, which must outlive it.
 */
#include "whatif/WhatIfInput.h"

#include "numbers/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace korvel::whatif {

namespace {

constexpr Currency kLargestAmount = Currency::fromUnits(100'000'000'000LL);
constexpr float kLargestRate = 500.0f;
constexpr Currency kLargestFee = Currency::fromUnits(1'000);

}  // namespace

std::optional<DecimalNumber> ValueForm::number(const QString& text) const {
    if (locale_) return DecimalNumber::parseTyped(text, *locale_);
    // In the fixed form, a text without a single ASCII digit is refused before the record reader
    // sees it.
    if (std::none_of(text.begin(), text.end(), isAsciiDigit)) return std::nullopt;
    return DecimalNumber::parseRecord(text);
}

std::optional<int> ValueForm::wholeNumber(const QString& text) const {
    QString digits = text;
    if (locale_) {
        // The locale's grouping is taken where its reader takes it; whatever else the reader
        // allows (a sign, a symbol, decimals) leaves something that is not a digit.
        if (!DecimalNumber::parseTyped(text, *locale_)) return std::nullopt;
        // With a comma as the group separator, "1,200" becomes "1200"; the digit test below then
        // refuses whatever else is left, such as a sign.
        digits = plainLocaleText(text.trimmed()).remove(locale_->groupSeparator());
    }
    // Nine digits at most keep the value, up to 999,999,999, within an int, so toInt cannot
    // overflow. Leading zeros count towards the nine.
    if (digits.isEmpty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), isAsciiDigit)) {
        return std::nullopt;
    }
    return digits.toInt();
}

std::optional<Currency> amount(const QString& text, const ValueForm& form) {
    const std::optional<DecimalNumber> number = form.number(text);
    const std::optional<Currency> value = number ? Currency::fromDecimal(*number) : std::nullopt;
    // Tested after the conversion, so a positive text too small for Currency's decimals, which
    // becomes 0, is refused too. The upper bound itself is accepted.
    if (!value || *value <= Currency() || *value > kLargestAmount) return std::nullopt;
    return value;
}

std::optional<float> rate(const QString& text, const ValueForm& form) {
    const std::optional<DecimalNumber> number = form.number(text);
    const std::optional<float> value = number ? numbers::toSingle(*number) : std::nullopt;
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // as well.
    if (!value || !(*value >= 0.0f && *value <= kLargestRate)) return std::nullopt;
    return value;
}

bool paymentWithin(int number, int first, int last) {
    // Raising `first` to 1 keeps payment 0 out whatever the caller passes; a `last` of 0 then
    // leaves no number allowed.
    return number >= std::max(first, 1) && number <= last;
}

std::optional<int> payment(const QString& text, const ValueForm& form, int first, int last) {
    const std::optional<int> number = form.wholeNumber(text);
    if (!number || !paymentWithin(*number, first, last)) return std::nullopt;
    return number;
}

std::optional<Currency> planFee(const QString& text, const ValueForm& form) {
    const std::optional<DecimalNumber> number = form.number(text);
    const std::optional<Currency> value = number ? Currency::fromDecimal(*number) : std::nullopt;
    if (!value || *value < Currency() || *value > kLargestFee) return std::nullopt;
    return value;
}

namespace {

// `least` is the only bound that differs between callers: 0 for points and the insurance rate, 1
// for the share. Both ends are accepted.
std::optional<Currency> percentage(const QString& text, const ValueForm& form, Currency least) {
    // A sign is refused even where the value rounds to 0.
    const std::optional<DecimalNumber> number = form.number(text);
    const std::optional<Currency> value =
        number && !number->negative() ? Currency::fromDecimal(*number) : std::nullopt;
    if (!value || *value < least || *value > Currency::fromUnits(100)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> newTerm(const QString& text, bool inYears, const ValueForm& form) {
    const std::optional<DecimalNumber> number = form.number(text);
    if (!number || number->negative()) return std::nullopt;
    const std::optional<std::int16_t> months =
        numbers::termMonths(inYears, numbers::toDouble(*number), numbers::toInteger(*number));
    // The 16-bit result sets the upper limit of 32,767 months. A short term can round to nothing:
    // 0.04 years is 0.48 months, so 0, and is refused here.
    if (!months || *months < 1) return std::nullopt;
    return int(*months);
}

std::optional<Currency> closingCosts(const QString& text, const ValueForm& form) {
    const std::optional<DecimalNumber> number = form.number(text);
    const std::optional<Currency> value =
        number && !number->negative() ? Currency::fromDecimal(*number) : std::nullopt;
    // No lower test is needed, since a negative number has already become none; 0 is accepted,
    // unlike in `amount`.
    if (!value || *value > kLargestAmount) return std::nullopt;
    return value;
}

std::optional<Currency> points(const QString& text, const ValueForm& form) {
    return percentage(text, form, Currency());
}

std::optional<Currency> homeValue(const QString& text, const ValueForm& form) {
    return amount(text, form);
}

std::optional<Currency> insuranceRate(const QString& text, const ValueForm& form) {
    return percentage(text, form, Currency());
}

std::optional<Currency> insuranceShare(const QString& text, const ValueForm& form) {
    return percentage(text, form, Currency::fromUnits(1));
}

}  // namespace korvel::whatif
