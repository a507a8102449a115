#pragma once

#include "numbers/Currency.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

class QLocale;

namespace korvel::typed {

// The values a command takes from a typed box, with the bounds a loan's arithmetic can carry
// without leaving Currency's range: an amount above 100,000,000,000 in size or a rate above 1,000
// in size is no usable value, as a text that is not a number is none. Each text is read once, into
// every form the arithmetic takes it in.

// An amount: the Currency it is kept and written as, and the Double the payment formula takes.
struct Amount {
    Currency currency;
    double real = 0;
};
// A rate in percent: the Single it is kept and written as, and the Double of the payment formula.
struct Rate {
    float single = 0;
    double real = 0;
};
// A term: the number of monthly payments, and for a term typed in years those years as a Single,
// as the working file writes them.
struct Term {
    std::int16_t months = 0;
    std::optional<float> years;
};

// Any amount in Currency's range: the one reading of an amount's text, for a caller with bounds
// of its own.
std::optional<Amount> amountOf(const QString& text, const QLocale& locale);
// An amount a box takes: one read by amountOf that lies within the bounds above.
std::optional<Amount> amount(const QString& text, const QLocale& locale);
// Whether an amount lies within those bounds: what amount() gives of its own record text.
bool amountInBounds(Currency value);
std::optional<Rate> rate(const QString& text, const QLocale& locale);
// The term of the main window's box, in years or in months: no value when its months do not fit
// a payment count.
std::optional<Term> term(const QString& text, bool inYears, const QLocale& locale);
// A typed number in the record form, exactly as typed whatever the locale's decimal sign and
// grouping ("6,1" in de_DE gives "61e-1"): what a command that reads the text again takes.
std::optional<QString> recordFormOf(const QString& text, const QLocale& locale);
// The other way: a number's record text with the locale's decimal point, every decimal it has,
// as a box would hold it ("1234.5" in de_DE gives "1234,5").
QString withDecimalPoint(QString recordText, const QLocale& locale);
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
