#pragma once

#include "workfile/Record.h"

#include <QString>

class QLocale;

#include <cstdint>
#include <optional>

namespace korvel {

// The layout of the working file: five header lines of label and value, then one nine-field row
// per monthly payment. A loan file is a byte copy of it.
namespace workfile {

inline constexpr const char* kLoanNameLabel = "Loan Name: ";
inline constexpr const char* kAmountLabel = "Amount of Loan ($): ";
inline constexpr const char* kRateLabel = "Initial Interest Rate (%): ";
inline constexpr const char* kYearsLabel = "Years in Loan: ";
inline constexpr const char* kMonthsLabel = "Months in Loan: ";
inline constexpr const char* kStartLabel = "Loan Starting Date: ";
inline constexpr const char* kYearPrefix = "Year ";
inline constexpr const char* kPaymentPrefix = "Payment ";

inline constexpr int kHeaderFields = 10;
inline constexpr int kRowFields = 9;

// The header fields in file order; a field past the end of the file has no value.
struct Header {
    std::optional<Field> fields[kHeaderFields];
    const std::optional<Field>& loanNameLabel() const { return fields[0]; }
    const std::optional<Field>& loanName() const { return fields[1]; }
    const std::optional<Field>& amountLabel() const { return fields[2]; }
    const std::optional<Field>& amount() const { return fields[3]; }
    const std::optional<Field>& rateLabel() const { return fields[4]; }
    const std::optional<Field>& rate() const { return fields[5]; }
    const std::optional<Field>& termLabel() const { return fields[6]; }
    const std::optional<Field>& termValue() const { return fields[7]; }
    const std::optional<Field>& startLabel() const { return fields[8]; }
    const std::optional<Field>& startDate() const { return fields[9]; }
};

// Reads up to `count` header fields (all ten by default).
Header readHeader(RecordReader& reader, int count = kHeaderFields);

// The text of a field as a label or description: empty when missing.
QString textOf(const std::optional<Field>& field);

enum class TermUnit { Years, Months, Unknown };
TermUnit termUnitOf(const std::optional<Field>& termLabel);

// How a term whose unit is unknown is read: as no term (the main window), or as months (Update,
// which reads any term that is not in years as months).
enum class UnknownUnit { NoTerm, Months };

// LoanMonths as a term gives it, from its value read as a number and as an integer: the months
// themselves, or 12 × years rounded to a whole number with ties to even. No value when the term
// cannot be used.
std::optional<std::int16_t> termMonths(TermUnit unit, const std::optional<double>& number,
                                       const std::optional<std::int16_t>& integer,
                                       UnknownUnit unknown = UnknownUnit::NoTerm);

// The same for the term of a header.
std::optional<std::int16_t> loanMonthsOf(TermUnit unit, const std::optional<Field>& termValue,
                                         UnknownUnit unknown = UnknownUnit::NoTerm);

// The same for a term typed into the main window's box, in years or in months as its option says.
std::optional<std::int16_t> typedLoanMonths(const QString& term, bool inYears,
                                            const QLocale& locale);

// The number of loan years whose year buttons a term of `months` enables: N = ceiling of
// months / 12; none for 0, buttons 1 to N for 1 to 29, all 30 for 30 or more or a negative N.
int enabledYearButtons(double loanYears);
double loanYearsOf(int loanMonths);

}  // namespace workfile
}  // namespace korvel
