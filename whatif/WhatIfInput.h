#pragma once

#include "numbers/Currency.h"
#include "numbers/DecimalNumber.h"

#include <QString>

#include <optional>

class QLocale;

namespace korvel::whatif {

// What the "what if" commands accept, decided in one place for the windows that type it (the
// extra payment every month, Compare Scenarios) and for korvel-cli compare: an amount above 0
// once held as Currency and at most 100,000,000,000; a new rate from 0 to 500 percent; a payment
// number that is a whole number from the first allowed to the loan's last payment.

// How a value is written: as typed in a box, in the locale's forms (blanks around, a currency
// symbol, grouping, the decimal sign); or in the fixed form of the command's options, a period
// for decimals and no grouping.
class ValueForm {
public:
    static ValueForm typed(const QLocale& locale) { return ValueForm(&locale); }
    static ValueForm fixed() { return ValueForm(nullptr); }

    std::optional<DecimalNumber> number(const QString& text) const;
    // Digits alone (in a box, with the locale's grouping in threes): no sign, currency symbol,
    // decimals or exponent.
    std::optional<int> wholeNumber(const QString& text) const;

private:
    explicit ValueForm(const QLocale* locale) : locale_(locale) {}
    const QLocale* locale_;
};

std::optional<Currency> amount(const QString& text, const ValueForm& form);
std::optional<float> rate(const QString& text, const ValueForm& form);
// `first`: the smallest number allowed (1, or the first payment for the last one); `last`: the
// loan's last payment, the number of the working file's last row (0 without a row: none is
// allowed).
std::optional<int> payment(const QString& text, const ValueForm& form, int first, int last);
bool paymentWithin(int number, int first, int last);
// What a biweekly plan charges each month: from 0 to 1,000, once held as Currency.
std::optional<Currency> planFee(const QString& text, const ValueForm& form);

// A refinance's new term, typed in years (12 × the years, rounded to whole months, ties to even,
// as the main window takes a term) or in months: from 1 to 32,767 months. Its closing costs,
// from 0 to 100,000,000,000; its points, from 0 to 100 percent, held as a Currency of their own.
std::optional<int> newTerm(const QString& text, bool inYears, const ValueForm& form);
std::optional<Currency> closingCosts(const QString& text, const ValueForm& form);
std::optional<Currency> points(const QString& text, const ValueForm& form);

// The mortgage insurance the comparison takes once for all columns: a home value above 0 and at
// most 100,000,000,000; a yearly rate from 0 to 100 percent of the loan amount; the share of the
// home value at which it ends, from 1 to 100 percent. A percentage is held as a Currency of its
// own (to four decimals, ties to even), so that the insurance is worked out without binary
// fractions.
std::optional<Currency> homeValue(const QString& text, const ValueForm& form);
std::optional<Currency> insuranceRate(const QString& text, const ValueForm& form);
std::optional<Currency> insuranceShare(const QString& text, const ValueForm& form);

}  // namespace korvel::whatif
