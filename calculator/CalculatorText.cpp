#include "calculator/CalculatorText.h"

#include "engine/Currency.h"
#include "engine/Numbers.h"

#include <QLocale>

namespace korvel::calculator {

std::optional<QString> boxText(double value, const QLocale& locale) {
    const auto amount = Currency::fromDouble(value);
    if (!amount) return std::nullopt;
    const std::int64_t cents = amount->roundedCents();
    // The number part of the locale's currency form: same grouping, decimal sign and two
    // decimals, with no symbol to strip. Exact for every whole number of cents below 2^53.
    const double shown = cents == 0 ? 0.0 : double(cents) / 100.0;
    const QString text = locale.toString(shown, 'f', 2);
    // Some locales group digits in a way typed numbers are not read with (Indian lakhs, a
    // first group of four): there the digits go ungrouped, so that the result still reads back.
    const auto back = numbers::typedCurrency(text, locale);
    if (back && back->roundedCents() == cents) return text;
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return ungrouped.toString(shown, 'f', 2);
}

std::optional<QString> currencyText(double value, const QLocale& locale) {
    const auto amount = Currency::fromDouble(value);
    if (!amount) return std::nullopt;
    return amount->toCurrencyText(locale);
}

}  // namespace korvel::calculator
