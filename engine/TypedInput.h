#pragma once

#include "engine/Currency.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

class QLocale;

namespace korvel::typed {

// The values a command takes from a typed box, with the bounds a loan's arithmetic can carry
// without leaving Currency's range: an amount above 100,000,000,000 in size or a rate above 1,000
// in size is no usable value, as a text that is not a number is none.

std::optional<Currency> amount(const QString& text, const QLocale& locale);
// Whether an amount lies within those bounds: what amount() gives of its own record text.
bool amountInBounds(Currency value);
std::optional<float> rate(const QString& text, const QLocale& locale);
// A typed number in the record form, exactly as typed whatever the locale's decimal sign and
// grouping ("6,1" in de_DE gives "61e-1"): what a command that reads the text again takes.
std::optional<QString> recordFormOf(const QString& text, const QLocale& locale);
// An extra payment: an empty (or only blank) box is none, 0.
std::optional<Currency> extraPayment(const QString& text, const QLocale& locale);

// A payment number: a whole number from 1 to the largest number of months a term can have.
std::optional<int> paymentNumber(const QString& text, const QLocale& locale);

// A start date: a date, or no date at all for an empty (or only blank) box; nothing when the
// text is something else.
struct StartDate {
    std::optional<QDate> date;
};
std::optional<StartDate> startDate(const QString& text, const QLocale& locale, const QDate& today);

}  // namespace korvel::typed
