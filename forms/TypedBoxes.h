#pragma once

#include "numbers/TypedInput.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QLocale;

namespace korvel {

class Control;
class WindowServices;

// One box a command reads, what the command calls it and how to type it, and whether its text can
// be used.
struct TypedBox {
    Control& box;
    QString field;
    QString hint;
    bool usable;
};

// A box together with what its text is read as: a value exactly when the box can be used. The
// command that checked it takes the value from here, so the text is read once.
template <typename T>
struct TypedValue : TypedBox {
    TypedValue(Control& box, QString field, QString hint, std::optional<T> read)
        : TypedBox{box, std::move(field), std::move(hint), read.has_value()},
          value(std::move(read)) {}
    std::optional<T> value;
};

// The fields and hints of the kinds of box, in one place for every window that reads them.
namespace boxes {
TypedValue<typed::Amount> amountOfLoan(Control& box, const QLocale& locale);
TypedValue<typed::Rate> interestRate(Control& box, const QLocale& locale);
TypedValue<typed::Term> term(Control& box, bool inYears, const QLocale& locale);
TypedValue<typed::StartDate> startingDate(Control& box, const QLocale& locale, const QDate& today);
TypedValue<typed::Amount> monthlyPayment(Control& box, const QLocale& locale);
TypedBox extraPayment(Control& box, int paymentNumber, const QLocale& locale);
// The what-if boxes, checked as korvel-cli compare checks its options (whatif/WhatIfInput.h):
// the extra payment made every month, and the payments it runs from and to, up to `last`, the
// loan's last payment (0 without a loan: no payment can be named).
TypedBox recurringExtra(Control& box, const QLocale& locale);
TypedBox firstPayment(Control& box, int last, const QLocale& locale);
// The last payment, which may not come before `first`.
TypedBox lastPayment(Control& box, int first, int last, const QLocale& locale);
// A scenario's boxes: the payment it starts at (or is made at), the amount paid once, and the
// rate a refinance takes.
TypedBox paymentNumber(Control& box, int last, const QLocale& locale);
TypedBox lumpSum(Control& box, const QLocale& locale);
TypedBox newRate(Control& box, const QLocale& locale);
// A refinance's new term, in years or in months, its closing costs and its points.
TypedBox newTerm(Control& box, bool inYears, const QLocale& locale);
TypedBox closingCosts(Control& box, const QLocale& locale);
TypedBox points(Control& box, const QLocale& locale);
// What a biweekly plan charges each month.
TypedBox planFee(Control& box, const QLocale& locale);
// The mortgage insurance of a comparison: the home value, its yearly rate and the share of the
// home value at which it ends.
TypedBox homeValue(Control& box, const QLocale& locale);
TypedBox insuranceRate(Control& box, const QLocale& locale);
TypedBox insuranceShare(Control& box, const QLocale& locale);
}  // namespace boxes

// Checks the boxes a command reads, in order, before it changes anything. At the first that
// cannot be used it shows "Korvel cannot use 'TEXT' as FIELD: HINT", puts the focus in that box
// with its whole text selected and the pointer of its window back to the default, and returns
// false: the command then does nothing else.
bool acceptTyped(WindowServices& program, const std::vector<TypedBox>& boxes);

}  // namespace korvel
