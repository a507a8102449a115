#include "yearitem/frmExtra.h"

#include "forms/TypedBoxes.h"
#include "forms/WindowServices.h"
#include "forms/WorkingLoan.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"
#include "numbers/TypedInput.h"
#include "schedule/LoanState.h"
#include "whatif/RecurringExtra.h"
#include "whatif/WhatIfInput.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <limits>

namespace korvel {

namespace {

// The file each Update of a run on a large working file writes, kept as workfile.tmp and read
// from there by the next; the last one is put in as the working file.
KeepFile keptUpdates(WindowServices& program) {
    return [&program](const ProduceUpdate& produce) -> std::unique_ptr<QIODevice> {
        Files& files = program.files();
        const QString& temp = program.paths().updateTemp;
        // The file the Update reads stays open while its name is replaced.
        if (program.reportFailure(files.removeIfPresent(temp))) return nullptr;
        if (program.reportFailure(files.writeProduced(temp, produce, {}))) return nullptr;
        std::optional<Files::Readable> kept = files.readOrOpen(temp);
        if (!kept) return nullptr;
        if (kept->file) return std::move(kept->file);
        auto held = std::make_unique<QBuffer>();
        held->setData(kept->bytes);
        held->open(QIODevice::ReadOnly);
        return held;
    };
}

}  // namespace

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
    // A file larger than the program's own is read a row at a time rather than held.
    const RecurringExtraInput input{m.LoanName.text, XPay.text, first, lastPayment};
    LoanState& state = program.state();
    const RecurringExtraResult applied =
        loan.file->file
            ? applyRecurringExtra(*loan.file->file, input, state, state.yearValues, locale,
                                  keptUpdates(program))
            : applyRecurringExtra(loan.file->bytes, input, state, state.yearValues, locale);
    if (applied.failed || applied.yearsUpdated == 0) {
        // The loan was paid off before the first payment named, or a file of the run could not be
        // kept (that was shown): nothing is put in.
        setMousePointer(Pointer::Default);
        return program.unload(kName);
    }
    program.state().keep(applied.loan);
    program.state().yearValues = applied.values;
    const bool written = applied.kept ? rotateInWritten(program) : rotateIn(program, applied.file);
    program.unload(kName);  // this window is gone from here on
    if (!written) return;
    if (applied.kept) {
        // A file too large to hold is read again by the yearly window, a part at a time.
        reopenYear(program, 12 * ((first - 1) / 12), SkipMatch::Number);
        m.UndoUpdate.enabled = true;
        return;
    }
    // The file just put in is the one shown: no need to read it back.
    // The old file, now the backup, is read again for its first field where it was not held.
    const QByteArray* backup = loan.file->file ? nullptr : &loan.file->bytes;
    reopenYearOn(program, {applied.file, backup, &applied.rows}, 12 * ((first - 1) / 12),
                 SkipMatch::Number);
    m.UndoUpdate.enabled = true;
}

}  // namespace korvel
