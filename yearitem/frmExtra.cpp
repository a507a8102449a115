#include "yearitem/frmExtra.h"

#include "forms/TypedBoxes.h"
#include "forms/WindowServices.h"
#include "forms/WorkingLoan.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"
#include "numbers/TypedInput.h"
#include "whatif/RecurringExtra.h"
#include "whatif/WhatIfInput.h"

#include <algorithm>
#include <limits>

namespace korvel {

frmExtra::frmExtra(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("frmExtra", "Extra Payment Every Month")), program_(program) {
    setTabOrder({&XPay, &FirstPay, &LastPay, &Command1, &Command2});
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    Command1.onClick = [this] { apply(); };
    Command2.onClick = [this] { program_.unload(kName); };
}

void frmExtra::load() {
    FirstPay.text = QString::number(firstPaymentOfYearShown(program_));
    // The loan's last row; the term's months where there is none.
    const int end = readWorkingLoan(program_).lastPayment;
    LastPay.text = QString::number(std::max(end > 0 ? end : int(program_.state().LoanMonths), 1));
    focusFirst();
}

std::vector<TypedBox> frmExtra::typedBoxes() {
    // For the hints alone: the loan's last payment only decides whether a box is usable.
    return typedBoxes(std::numeric_limits<int>::max());
}

std::vector<TypedBox> frmExtra::typedBoxes(int last) {
    const QLocale& locale = program_.locale();
    const whatif::ValueForm form = whatif::ValueForm::typed(locale);
    const int first = whatif::payment(FirstPay.text, form, 1, last).value_or(1);
    return {boxes::recurringExtra(XPay, locale), boxes::firstPayment(FirstPay, last, locale),
            boxes::lastPayment(LastPay, first, last, locale)};
}

void frmExtra::apply() {
    const QLocale& locale = program_.locale();
    const whatif::ValueForm form = whatif::ValueForm::typed(locale);
    // The loan's last payment bounds both payment numbers; without a working loan none is one.
    const WorkingLoan loan = readWholeWorkingLoan(program_);
    const int last = loan.lastPayment;
    if (!acceptTyped(program_, typedBoxes(last))) return;
    const int first = *whatif::payment(FirstPay.text, form, 1, last);
    const int lastPayment = *whatif::payment(LastPay.text, form, first, last);
    WindowServices& program = program_;
    MDIForm1& m = MDIForm1::of(program);
    setMousePointer(Pointer::Hourglass);
    const RecurringExtraResult applied =
        applyRecurringExtra(*loan.file, {m.LoanName.text, XPay.text, first, lastPayment},
                            program.state(), program.state().yearValues, locale);
    if (applied.yearsUpdated == 0) {
        // The loan was paid off before the first payment named: there is nothing to update.
        setMousePointer(Pointer::Default);
        return program.unload(kName);
    }
    program.state().keep(applied.loan);
    program.state().yearValues = applied.values;
    const bool written = rotateIn(program, applied.file);
    program.unload(kName);  // this window is gone from here on
    if (!written) return;
    // The file just put in is the one shown: no need to read it back.
    reopenYearOn(program, {applied.file, &*loan.file, &applied.rows}, 12 * ((first - 1) / 12),
                 SkipMatch::Number);
    m.UndoUpdate.enabled = true;
}

}  // namespace korvel
