#pragma once

#include <QDate>
#include <QString>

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

// The fields and hints of the kinds of box, in one place for every window that reads them.
namespace boxes {
TypedBox amountOfLoan(Control& box, const QLocale& locale);
TypedBox interestRate(Control& box, const QLocale& locale);
TypedBox term(Control& box, bool inYears, const QLocale& locale);
TypedBox startingDate(Control& box, const QLocale& locale, const QDate& today);
TypedBox monthlyPayment(Control& box, const QLocale& locale);
TypedBox extraPayment(Control& box, int paymentNumber, const QLocale& locale);
// The what-if boxes, checked as korvel-cli compare checks its options (engine/WhatIfInput.h):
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
}  // namespace boxes

// Checks the boxes a command reads, in order, before it changes anything. At the first that
// cannot be used it shows "Korvel cannot use 'TEXT' as FIELD: HINT", puts the focus in that box
// with its whole text selected and the pointer of its window back to the default, and returns
// false: the command then does nothing else.
bool acceptTyped(WindowServices& program, const std::vector<TypedBox>& boxes);

}  // namespace korvel
