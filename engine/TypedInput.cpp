#include "engine/TypedInput.h"

#include "engine/DateText.h"
#include "engine/DecimalNumber.h"
#include "engine/Numbers.h"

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

std::optional<Currency> amount(const QString& text, const QLocale& locale) {
    const std::optional<Currency> value = numbers::typedCurrency(text, locale);
    if (!value || !amountInBounds(*value)) return std::nullopt;
    return value;
}

std::optional<float> rate(const QString& text, const QLocale& locale) {
    const std::optional<float> value = numbers::typedSingle(text, locale);
    if (!value || std::fabs(*value) > kLargestRate) return std::nullopt;
    return value;
}

std::optional<QString> recordFormOf(const QString& text, const QLocale& locale) {
    const std::optional<DecimalNumber> number = DecimalNumber::parseTyped(text, locale);
    if (!number) return std::nullopt;
    if (number->isZero()) return QStringLiteral("0");
    return (number->negative() ? QStringLiteral("-") : QString()) +
           QString::fromStdString(number->digits()) + QLatin1Char('e') +
           QString::number(number->exponent());
}

std::optional<Currency> extraPayment(const QString& text, const QLocale& locale) {
    if (isBlank(text)) return Currency();
    return amount(text, locale);
}

std::optional<int> paymentNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    int value = locale.toInt(trimmed, &ok);
    if (!ok) value = trimmed.toInt(&ok);
    if (!ok || value < 1 || value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return value;
}

std::optional<StartDate> startDate(const QString& text, const QLocale& locale, const QDate& today) {
    if (isBlank(text)) return StartDate{};
    const std::optional<QDate> date = dates::parseTypedDate(text, locale, today);
    if (!date) return std::nullopt;
    return StartDate{date};
}

}  // namespace korvel::typed
