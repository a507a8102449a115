#include "calculator/CalculatorText.h"

#include "numbers/Currency.h"
#include "numbers/TypedInput.h"

#include <QLocale>

namespace korvel::calculator {

std::optional<QString> boxText(double value, const QLocale& locale) {
    const auto amount = Currency::fromDouble(value);
    if (!amount) return std::nullopt;
    const QString text = amount->toNumberText(locale);
    // Some locales group digits in a way typed numbers are not read with (Indian lakhs, a
    // first group of four): there the digits go ungrouped, so that the result still reads back.
    const auto back = typed::amountOf(text, locale);
    if (back && back->currency.roundedCents() == amount->roundedCents()) return text;
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return amount->toNumberText(ungrouped);
}

std::optional<QString> currencyText(double value, const QLocale& locale) {
    const auto amount = Currency::fromDouble(value);
    if (!amount) return std::nullopt;
    return amount->toCurrencyText(locale);
}

}  // namespace korvel::calculator
