/*
 * Turns record fields and plain numbers into the strings a report prints. The float, Currency and
 * int overloads of numberText make a string first and pass it to the QString overload, which alone
 * adds the blanks; headerValueText picks between them by the kind asked for.
 */
#include "printing/ReportText.h"

#include "numbers/Numbers.h"

#include <QLocale>

#include <cmath>

namespace korvel::report {

QString numberText(const QString& recordForm) {
    if (recordForm.startsWith(u'-')) return recordForm + u' ';
    return u' ' + recordForm + u' ';
}

QString numberText(float single) {
    return numberText(numbers::singleRecordText(single));
}

QString numberText(Currency amount) {
    return numberText(amount.toRecordText());
}

QString numberText(int whole) {
    return numberText(QString::number(whole));
}

QString headerValueText(const std::optional<Field>& field, ValueKind kind, const QLocale& locale) {
    if (!field) return QString();
    switch (field->kind) {
        case Field::Kind::Empty:
            return QString();
        case Field::Kind::Text:
            return field->text;
        case Field::Kind::Date:
            return field->toDisplayText(locale);
        case Field::Kind::Number:
            break;
    }
    if (kind == ValueKind::Currency) {
        if (const auto amount = field->toCurrency()) return numberText(*amount);
    } else if (kind == ValueKind::Single) {
        if (const auto single = field->toSingle()) return numberText(*single);
    }
    // Reached by a number asked for as Text or Date, or one whose conversion gives nothing: it
    // prints as read, without the blanks.
    return field->text;
}

QString yearText(int year) {
    return QStringLiteral("%1").arg(year, 4, 10, QChar(u'0'));
}

std::optional<long long> wholeNumberOf(const QString& text, const QLocale& locale) {
    const auto value = numbers::typedDouble(text, locale);
    // The bound keeps the cast below within the range of long long; trunc cuts toward zero, so
    // -3.7 gives -3.
    if (!value || std::fabs(*value) > 1e15) return std::nullopt;
    return static_cast<long long>(std::trunc(*value));
}

}  // namespace korvel::report
