/*
 * Reads header fields of the working file through a RecordReader and turns its term label and
 * value into months, loan years and year buttons. The functions keep no state, but those that take
 * a reader move it forward, so the order of calls decides which fields each one gets.
 */
#include "engine/WorkFile.h"

#include "engine/Numbers.h"

#include <cmath>

namespace korvel::workfile {

Header readHeader(RecordReader& reader, int count) {
    Header header;
    for (int i = 0; i < count && i < kHeaderFields; ++i) header.fields[i] = reader.next();
    return header;
}

void skipFields(RecordReader& reader, int count) {
    for (int i = 0; i < count; ++i) {
        if (!reader.next()) return;
    }
}

QString textOf(const std::optional<Field>& field) { return field ? field->text : QString(); }

TermUnit termUnitOf(const std::optional<Field>& termLabel) {
    if (!termLabel || termLabel->kind != Field::Kind::Text) return TermUnit::Unknown;
    if (termLabel->text == QLatin1String(kMonthsLabel)) return TermUnit::Months;
    if (termLabel->text == QLatin1String(kYearsLabel)) return TermUnit::Years;
    return TermUnit::Unknown;
}

std::optional<std::int16_t> loanMonthsOf(TermUnit unit, const std::optional<Field>& termValue) {
    if (!termValue) return std::nullopt;
    if (unit == TermUnit::Months) return termValue->toInteger();
    if (unit == TermUnit::Years) {
        const auto years = termValue->toDouble();
        if (!years) return std::nullopt;
        return numbers::integerFromDouble(12.0 * *years);
    }
    return std::nullopt;
}

// Rounds up by flooring the negated value: 25 months give -2.08, floored to -3, so 3 years, while
// 24 months stay 2.
double loanYearsOf(int loanMonths) { return -std::floor(-double(loanMonths) / 12.0); }

// Past 29 the result is held at 30, so a loan of 40 years gives 30.
int enabledYearButtons(double loanYears) {
    if (loanYears == 0) return 0;
    if (loanYears >= 1 && loanYears <= 29) return int(loanYears);
    return 30;
}

}  // namespace korvel::workfile
