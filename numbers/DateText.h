#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QLocale;

namespace korvel::dates {

// The locale's short date form with the year always in four digits (en_US: M/d/yyyy), so a date
// shown and read back is the same date in every century.
QString shortDateFormat(const QLocale& locale);
QString shortDateText(const QDate& date, const QLocale& locale);
// The month and year of a payoff: the abbreviated month name, a period, a blank and the year in
// four digits ("Jan. 2027"); a name that ends in a period already gets no second one ("Nov. 2027"
// in German).
QString monthYearText(const QDate& date, const QLocale& locale);

// A typed date: the locale's short form with a four- or two-digit year, or yyyy-mm-dd. A
// two-digit year lies from 80 years before to 19 years after `today`'s year. Days that do not
// exist are not dates.
std::optional<QDate> parseTypedDate(const QString& text, const QLocale& locale, const QDate& today);

// Calendar months from `from` to `to`, ignoring the days: 12 × years + months.
int monthsBetween(const QDate& from, const QDate& to);

}  // namespace korvel::dates
