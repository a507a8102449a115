/*
 * Writes dates in a locale's manner, reads typed dates back and counts the months between two
 * dates. Both directions start from the locale's short format: writing widens its year to four
 * digits, while reading takes from it only the order of the fields and the separators. A typed
 * date that can't be read gives no value, never a guess.
 */
#include "engine/DateText.h"

#include "engine/DecimalNumber.h"
#include "engine/PerLocale.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace korvel::dates {

QString shortDateFormat(const QLocale& locale) {
    // A report writes a date on every row.
    return perLocale(locale, [](const QLocale& l) {
        // The pattern takes a whole run of y at once, so dd/MM/yy becomes dd/MM/yyyy and a year
        // that already has four digits stays as it is.
        QString format = l.dateFormat(QLocale::ShortFormat);
        static const QRegularExpression years(QStringLiteral("y+"));
        return format.replace(years, QStringLiteral("yyyy"));
    });
}

QString shortDateText(const QDate& date, const QLocale& locale) {
    if (!date.isValid()) return QString();
    return locale.toString(date, shortDateFormat(locale));
}

QString monthYearText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QStringLiteral("MMM. yyyy"));
}

namespace {

// Places a two-digit year in the hundred years that start 80 years before the current one. In 2025
// these are 1945 to 2044, so 45 gives 1945 and 44 gives 2044. Adding 100 before the second
// remainder is needed because % keeps the sign of a negative difference.
int windowedYear(int twoDigits, int currentYear) {
    const int base = currentYear - 80;
    return base + (((twoDigits - base) % 100) + 100) % 100;
}

}  // namespace

std::optional<QDate> parseTypedDate(const QString& text, const QLocale& locale,
                                    const QDate& today) {
    // The locale's own digits and its direction marks are read as plain digits.
    const QString s = plainLocaleText(text).trimmed();
    // Year-month-day with hyphens is accepted in every locale. Text of this shape is settled here:
    // 2025-02-30 is refused, not tried again in the locale's order.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto m = iso.match(s); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (date.isValid()) return date;
        return std::nullopt;
    }

    // Field order and separators come from the locale's short format; blanks between the fields
    // are free, and a separator may end the date where the format ends with one (2026. 1. 15.).
    const QString format = plainLocaleText(locale.dateFormat(QLocale::ShortFormat)).trimmed();
    QString order;
    QString separators;
    for (QChar c : format) {
        const QChar lower = c.toLower();
        if (lower == u'd' || lower == u'm' || lower == u'y') {
            // A run of the same letter counts once, so dd/MM/yyyy gives "dmy".
            if (!order.endsWith(lower)) order += lower;
        } else if (c != u'\'' && !c.isSpace()) {
            separators += c;
        }
    }
    if (order.size() != 3) return std::nullopt;
    const bool formatEndsWithSeparator = !format.isEmpty() && separators.contains(format.back());

    std::vector<QString> parts;
    QString current;
    bool separatorLast = false;
    for (QChar c : s) {
        if (isAsciiDigit(c)) {
            current += c;
            separatorLast = false;
        } else if (c.isSpace()) {
            // A blank ends a field but leaves separatorLast alone. So "15 1 2026" and "15 . 1 .
            // 2026" both split into three parts, while "15. .1.2026" is refused for its doubled
            // separator.
            if (!current.isEmpty()) parts.push_back(std::exchange(current, QString()));
        } else if (separators.contains(c)) {
            if (!current.isEmpty()) {
                parts.push_back(std::exchange(current, QString()));
            } else if (parts.empty() || separatorLast) {
                return std::nullopt;
            }
            separatorLast = true;
        } else {
            return std::nullopt;
        }
    }
    if (!current.isEmpty()) {
        // The text was trimmed, so with no digits pending it is either empty or ends with a
        // separator.
        parts.push_back(current);
    } else if (!separatorLast || !formatEndsWithSeparator) {
        return std::nullopt;
    }
    if (parts.size() != 3) return std::nullopt;

    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts[std::size_t(i)];
        // The length checks below come before any use of the value, so a run of digits too long
        // for an int is refused by its length.
        const int value = part.toInt();
        switch (order[i].unicode()) {
            case u'd':
                if (part.size() > 2) return std::nullopt;
                day = value;
                break;
            case u'm':
                if (part.size() > 2) return std::nullopt;
                month = value;
                break;
            default:
                if (part.size() == 4) {
                    year = value;
                } else if (part.size() == 2) {
                    year = windowedYear(value, today.year());
                } else {
                    return std::nullopt;
                }
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// Counts calendar months and ignores the day: 31 January to 1 February is 1. The result is
// negative when `to` lies in an earlier month.
int monthsBetween(const QDate& from, const QDate& to) {
    // Years as far apart as QDate allows give more months than an int holds.
    const long long months =
        12LL * (static_cast<long long>(to.year()) - from.year()) + (to.month() - from.month());
    return int(std::clamp<long long>(months, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

}  // namespace korvel::dates
