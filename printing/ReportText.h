#pragma once

#include "numbers/Currency.h"
#include "workfile/Record.h"

#include <QString>

#include <optional>

class QLocale;

namespace korvel::report {

// A number printed in a report: its record-file form with a blank where a minus sign would stand
// and one blank after it (" 7.5 ", "-3 ").
QString numberText(const QString& recordForm);
QString numberText(float single);
QString numberText(Currency amount);
QString numberText(int whole);

// A header value as the loan block prints it: a number field in the printed form of its type, a
// date in the short date form, a text as it was read.
enum class ValueKind { Text, Currency, Single, Date };
QString headerValueText(const std::optional<Field>& field, ValueKind kind, const QLocale& locale);

// A payment year in four digits ("1998").
QString yearText(int year);

// The whole-number part of a typed year ("1998", "3.7" gives 3); none for a text that is not a
// number.
std::optional<long long> wholeNumberOf(const QString& text, const QLocale& locale);

}  // namespace korvel::report
