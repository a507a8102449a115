#include "numbers/DateText.h"

#include "numbers/DecimalNumber.h"
#include "numbers/PerLocale.h"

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
        // Each run of y becomes yyyy: by hand, as a regular expression compiled for it cost the
        // desktop's first frame its compilation.
        const QString format = l.dateFormat(QLocale::ShortFormat);
        QString fourDigits;
        for (qsizetype i = 0; i < format.size(); ++i) {
            if (format[i] != u'y') {
                fourDigits += format[i];
                continue;
            }
            fourDigits += QLatin1String("yyyy");
            while (i + 1 < format.size() && format[i + 1] == u'y')
                ++i;
        }
        return fourDigits;
    });
}

QString shortDateText(const QDate& date, const QLocale& locale) {
    if (!date.isValid()) return QString();
    return locale.toString(date, shortDateFormat(locale));
}

QString monthYearText(const QDate& date, const QLocale& locale) {
    if (!date.isValid()) return QString();
    QString month = locale.toString(date, QStringLiteral("MMM"));
    // Some languages' abbreviations carry their own period (German "Nov.", French "nov.").
    if (!month.endsWith(u'.')) month += u'.';
    return month + u' ' + locale.toString(date, QStringLiteral("yyyy"));
}

namespace {

int windowedYear(int twoDigits, int currentYear) {
    const int base = currentYear - 80;
    return base + (((twoDigits - base) % 100) + 100) % 100;
}

// The date of a text in the form yyyy-mm-dd, whatever the locale: an invalid date for a day that
// does not exist, nothing for a text of another form.
std::optional<QDate> isoFormDate(const QString& s) {
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const auto m = iso.match(s);
    if (!m.hasMatch()) return std::nullopt;
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

// What a typed date takes from the locale's short format: the order of day, month and year
// ("mdy"), the separators between them, and whether the format ends with one (2026. 1. 15.).
struct ShortForm {
    QString order;
    QString separators;
    bool endsWithSeparator = false;
};

std::optional<ShortForm> shortFormOf(const QLocale& locale) {
    const QString format = plainLocaleText(locale.dateFormat(QLocale::ShortFormat)).trimmed();
    ShortForm form;
    for (QChar c : format) {
        const QChar lower = c.toLower();
        if (lower == u'd' || lower == u'm' || lower == u'y') {
            if (!form.order.endsWith(lower)) form.order += lower;
        } else if (c != u'\'' && !c.isSpace()) {
            form.separators += c;
        }
    }
    if (form.order.size() != 3) return std::nullopt;
    form.endsWithSeparator = !format.isEmpty() && form.separators.contains(format.back());
    return form;
}

// The runs of digits of a typed date, split at blanks (which are free between the fields) and at
// the form's separators. Nothing when the text holds anything else, or a separator stands where
// no field ends, or the text ends with one the form does not end with.
std::optional<std::vector<QString>> fieldsOf(const QString& s, const ShortForm& form) {
    std::vector<QString> fields;
    QString current;
    bool separatorLast = false;
    for (QChar c : s) {
        if (isAsciiDigit(c)) {
            current += c;
            separatorLast = false;
        } else if (c.isSpace()) {
            if (!current.isEmpty()) fields.push_back(std::exchange(current, QString()));
        } else if (form.separators.contains(c)) {
            if (!current.isEmpty()) {
                fields.push_back(std::exchange(current, QString()));
            } else if (fields.empty() || separatorLast) {
                return std::nullopt;
            }
            separatorLast = true;
        } else {
            return std::nullopt;
        }
    }
    if (!current.isEmpty()) {
        fields.push_back(current);
    } else if (!separatorLast || !form.endsWithSeparator) {
        return std::nullopt;
    }
    return fields;
}

// A year field: four digits as they are, two placed in the window around `currentYear`.
std::optional<int> yearOf(const QString& field, int currentYear) {
    if (field.size() == 4) return field.toInt();
    if (field.size() == 2) return windowedYear(field.toInt(), currentYear);
    return std::nullopt;
}

// The date of three fields in the form's order; a day or month of more than two digits is none.
std::optional<QDate> dateOfFields(const std::vector<QString>& fields, const QString& order,
                                  int currentYear) {
    if (fields.size() != 3) return std::nullopt;
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& field = fields[std::size_t(i)];
        if (order[i] == u'y') {
            const std::optional<int> value = yearOf(field, currentYear);
            if (!value) return std::nullopt;
            year = *value;
        } else if (field.size() > 2) {
            return std::nullopt;
        } else {
            (order[i] == u'd' ? day : month) = field.toInt();
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace

std::optional<QDate> parseTypedDate(const QString& text, const QLocale& locale,
                                    const QDate& today) {
    // The locale's own digits and its direction marks are read as plain digits.
    const QString s = plainLocaleText(text).trimmed();
    if (const std::optional<QDate> iso = isoFormDate(s)) {
        if (!iso->isValid()) return std::nullopt;
        return iso;
    }
    const std::optional<ShortForm> form = shortFormOf(locale);
    if (!form) return std::nullopt;
    const std::optional<std::vector<QString>> fields = fieldsOf(s, *form);
    if (!fields) return std::nullopt;
    return dateOfFields(*fields, form->order, today.year());
}

int monthsBetween(const QDate& from, const QDate& to) {
    // Years as far apart as QDate allows give more months than an int holds.
    const long long months =
        12LL * (static_cast<long long>(to.year()) - from.year()) + (to.month() - from.month());
    return int(std::clamp<long long>(months, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

}  // namespace korvel::dates
