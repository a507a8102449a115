/*
 * Turns the text of an input box into values a command can use, or an empty optional when it has
 * none. Amounts, rates and terms go through DecimalNumber::parseTyped once, and their numeric
 * forms are all taken from that one exact value, so they cannot come from different readings.
 * Payment numbers and dates use other readers. Where a blank box is allowed, it is checked before
 * parsing.
 */
#include "numbers/TypedInput.h"

#include "numbers/DateText.h"
#include "numbers/DecimalNumber.h"
#include "numbers/Numbers.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <limits>

namespace korvel::typed {

namespace {

constexpr Currency kLargestAmount = Currency::fromUnits(100'000'000'000LL);
constexpr Currency kSmallestAmount = Currency::fromUnits(-100'000'000'000LL);
constexpr float kLargestRate = 1000.0f;

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

}  // namespace

bool amountInBounds(Currency value) {
    return value <= kLargestAmount && value >= kSmallestAmount;
}

std::optional<Amount> amountOf(const QString& text, const QLocale& locale) {
    const std::optional<DecimalNumber> number = DecimalNumber::parseTyped(text, locale);
    if (!number) return std::nullopt;
    const std::optional<Currency> currency = Currency::fromDecimal(*number);
    const std::optional<double> real = number->toDouble();
    if (!currency || !real) return std::nullopt;
    return Amount{*currency, *real};
}

std::optional<Amount> amount(const QString& text, const QLocale& locale) {
    const std::optional<Amount> value = amountOf(text, locale);
    if (!value || !amountInBounds(value->currency)) return std::nullopt;
    return value;
}

std::optional<Rate> rate(const QString& text, const QLocale& locale) {
    const std::optional<DecimalNumber> number = DecimalNumber::parseTyped(text, locale);
    if (!number) return std::nullopt;
    const std::optional<float> single = number->toSingle();
    const std::optional<double> real = number->toDouble();
    // The limit applies to the size of the Single and lets 1000 and -1000 themselves through.
    if (!single || !real || std::fabs(*single) > kLargestRate) return std::nullopt;
    return Rate{*single, *real};
}

std::optional<Term> term(const QString& text, bool inYears, const QLocale& locale) {
    const std::optional<DecimalNumber> number = DecimalNumber::parseTyped(text, locale);
    if (!number) return std::nullopt;
    // For years termMonths uses only the double, so "2.5" gives 30; for months only the integer,
    // so "2.5" rounds to 2.
    const std::optional<std::int16_t> months =
        numbers::termMonths(inYears, number->toDouble(), numbers::toInteger(*number));
    if (!months) return std::nullopt;
    if (!inYears) return Term{*months, std::nullopt};
    // Whatever gives a payment count is within a Single's range.
    const std::optional<float> years = number->toSingle();
    if (!years) return std::nullopt;
    return Term{*months, *years};
}

std::optional<QString> recordFormOf(const QString& text, const QLocale& locale) {
    const std::optional<DecimalNumber> number = DecimalNumber::parseTyped(text, locale);
    if (!number) return std::nullopt;
    // Zero has no digits, and the "e0" built below would not parse as a number again.
    if (number->isZero()) return QStringLiteral("0");
    return (number->negative() ? QStringLiteral("-") : QString()) +
           QString::fromStdString(number->digits()) + QLatin1Char('e') +
           QString::number(number->exponent());
}

std::optional<Currency> extraPayment(const QString& text, const QLocale& locale) {
    // Blank text has no digits and amount would refuse it, so it must be caught first; other text
    // that is not a number still gives no value.
    if (isBlank(text)) return Currency();
    const std::optional<Amount> value = amount(text, locale);
    if (!value) return std::nullopt;
    return value->currency;
}

std::optional<int> paymentNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    int value = locale.toInt(trimmed, &ok);
    // Falls back to Qt's plain reading when the locale's refuses the text; ok is overwritten, so
    // the test below sees the last attempt.
    if (!ok) value = trimmed.toInt(&ok);
    if (!ok || value < 1 || value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return value;
}

QString withDecimalPoint(QString recordText, const QLocale& locale) {
    return recordText.replace(QLatin1Char('.'), locale.decimalPoint());
}

std::optional<StartDate> startDate(const QString& text, const QLocale& locale, const QDate& today) {
    // There are two levels of empty: a StartDate without a date means the box was blank, an empty
    // result means the text was not a date.
    if (isBlank(text)) return StartDate{};
    const std::optional<QDate> date = dates::parseTypedDate(text, locale, today);
    if (!date) return std::nullopt;
    return StartDate{date};
}

}  // namespace korvel::typed
