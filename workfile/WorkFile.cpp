/*
 * Reads the header of the working file and works out the loan's length from it. The term label is
 * classified first, and the unit found decides how the value beside it is read. Header terms and
 * typed terms both go through termMonths here, so they follow the same rules. loanYearsOf then
 * gives the whole years that enabledYearButtons expects.
 */
#include "workfile/WorkFile.h"

#include "numbers/Numbers.h"

#include <cmath>

namespace korvel::workfile {

Header readHeader(RecordReader& reader, int count) {
    Header header;
    for (int i = 0; i < count && i < kHeaderFields; ++i)
        header.fields[i] = reader.next();
    return header;
}

QString textOf(const std::optional<Field>& field) {
    return field ? field->text : QString();
}

TermUnit termUnitOf(const std::optional<Field>& termLabel) {
    // A label has to be a text field and match exactly, trailing blank included.
    if (!termLabel || termLabel->kind != Field::Kind::Text) return TermUnit::Unknown;
    if (termLabel->text == QLatin1String(kMonthsLabel)) return TermUnit::Months;
    if (termLabel->text == QLatin1String(kYearsLabel)) return TermUnit::Years;
    return TermUnit::Unknown;
}

std::optional<std::int16_t> termMonths(TermUnit unit, const std::optional<double>& number,
                                       const std::optional<std::int16_t>& integer,
                                       UnknownUnit unknown) {
    if (unit == TermUnit::Years) return numbers::termMonths(true, number, integer);
    if (unit == TermUnit::Months || unknown == UnknownUnit::Months) {
        return numbers::termMonths(false, number, integer);
    }
    return std::nullopt;
}

std::optional<std::int16_t> loanMonthsOf(TermUnit unit, const std::optional<Field>& termValue,
                                         UnknownUnit unknown) {
    if (!termValue) return std::nullopt;
    return termMonths(unit, termValue->toDouble(), termValue->toInteger(), unknown);
}

std::optional<std::int16_t> typedLoanMonths(const QString& term, bool inYears,
                                            const QLocale& locale) {
    return termMonths(inYears ? TermUnit::Years : TermUnit::Months,
                      numbers::typedDouble(term, locale), numbers::typedInteger(term, locale));
}

double loanYearsOf(int loanMonths) {
    // Negating on both sides of floor gives the ceiling: 30 months becomes -2.5, floors to -3 and
    // returns 3 years.
    return -std::floor(-double(loanMonths) / 12.0);
}

int enabledYearButtons(double loanYears) {
    if (loanYears == 0) return 0;
    if (loanYears >= 1 && loanYears <= 29) return int(loanYears);
    return 30;
}

}  // namespace korvel::workfile
