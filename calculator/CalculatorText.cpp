#include "calculator/CalculatorText.h"

#include "engine/Currency.h"

#include <QLocale>

namespace korvel::calculator {

std::optional<QString> boxText(double value, const QLocale& locale) {
    const auto amount = Currency::fromDouble(value);
    if (!amount) return std::nullopt;
    const std::int64_t cents = amount->roundedCents();
    // The number part of the locale's currency form: same grouping, decimal sign and two
    // decimals, with no symbol to strip. Exact for every whole number of cents below 2^53.
    const double shown = cents == 0 ? 0.0 : double(cents) / 100.0;
    return locale.toString(shown, 'f', 2);
}

std::optional<QString> currencyText(double value, const QLocale& locale) {
    const auto amount = Currency::fromDouble(value);
    if (!amount) return std::nullopt;
    return amount->toCurrencyText(locale);
}

}  // namespace korvel::calculator
