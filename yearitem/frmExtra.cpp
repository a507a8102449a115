#include "yearitem/frmExtra.h"

#include "engine/Comparison.h"
#include "engine/RecurringExtra.h"
#include "engine/TypedInput.h"
#include "forms/TypedBoxes.h"
#include "forms/WindowServices.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"

namespace korvel {

frmExtra::frmExtra(WindowServices& program)
    : Form(kName, QStringLiteral("Extra Payment Every Month")), program_(program) {
    setTabOrder({&XPay, &FirstPay, &LastPay, &Command1, &Command2});
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    Command1.onClick = [this] { apply(); };
    Command2.onClick = [this] { program_.unload(kName); };
}

void frmExtra::load() {
    FirstPay.text = QString::number(firstPaymentOfYearShown(program_));
    const std::optional<QByteArray> file = program_.files().read(program_.paths().workFile);
    LastPay.text =
        QString::number(lastPaymentOf(file.value_or(QByteArray()), program_.state().LoanMonths));
    focusFirst();
}

std::vector<TypedBox> frmExtra::typedBoxes() {
    const QLocale& locale = program_.locale();
    const int first = typed::paymentNumber(FirstPay.text, locale).value_or(1);
    return {boxes::recurringExtra(XPay, locale), boxes::firstPayment(FirstPay, locale),
            boxes::lastPayment(LastPay, first, locale)};
}

void frmExtra::apply() {
    const QLocale& locale = program_.locale();
    if (!acceptTyped(program_, typedBoxes())) return;
    const int first = typed::paymentNumber(FirstPay.text, locale).value_or(1);
    const int last = *typed::paymentNumber(LastPay.text, locale);
    WindowServices& program = program_;
    MDIForm1& m = MDIForm1::of(program);
    const std::optional<QByteArray> workFile = program.files().read(program.paths().workFile);
    if (!workFile) return program.unload(kName);
    setMousePointer(Pointer::Hourglass);
    const RecurringExtraResult applied =
        applyRecurringExtra(*workFile, {m.LoanName.text, XPay.text, first, last}, program.state(),
                            m.yearValues, locale);
    if (applied.yearsUpdated == 0) {
        // The loan was paid off before the first payment named: there is nothing to update.
        setMousePointer(Pointer::Default);
        return program.unload(kName);
    }
    program.state().keep(applied.loan);
    m.yearValues = applied.values;
    const bool written = rotateIn(program, applied.file);
    program.unload(kName);  // this window is gone from here on
    if (!written) return;
    reopenYear(program, 12 * ((first - 1) / 12), SkipMatch::Number);
    m.UndoUpdate.enabled = true;
}

}  // namespace korvel
