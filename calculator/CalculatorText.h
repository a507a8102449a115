#pragma once

#include <QString>

#include <optional>

class QLocale;

namespace korvel::calculator {

// How the calculator shows a Double as an amount: first made a Currency (nearest 0.0001, ties
// to even), then brought to cents like every amount. Both fail when the value is no Currency.

// A result written into a box: the locale's currency form without its currency symbol,
// wherever the locale puts it, and a negative amount with a leading minus ("-1,234.50"), so
// that the text reads back as a typed number.
std::optional<QString> boxText(double value, const QLocale& locale);

// The full currency form, symbol included ("$1,000.00").
std::optional<QString> currencyText(double value, const QLocale& locale);

}  // namespace korvel::calculator
