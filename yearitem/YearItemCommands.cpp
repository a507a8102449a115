#include "forms/TypedBoxes.h"
#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"
#include "numbers/Numbers.h"
#include "schedule/LoanState.h"
#include "schedule/ScheduleUpdate.h"
#include "schedule/YearPayment.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"
#include "yearitem/YearItem.h"

namespace korvel {

void YearItem::calculate() {
    const std::optional<int> before = paymentBefore();
    if (!before) return;  // no rows shown: nothing to pay off
    MDIForm1& m = main();
    const QLocale& locale = program_.locale();
    const std::optional<std::int16_t> months =
        workfile::typedLoanMonths(m.YM.text, m.OptionYear.selected, locale);
    if (!months) return;
    // Year 1 keeps payment 1's payment and needs no rate.
    if (*before != 0 && !acceptTyped(program_, {boxes::interestRate(IRate, locale)})) return;
    const std::optional<float> rate = numbers::typedSingle(IRate.text, locale);
    // Read a row at a time, up to the year shown: a file of long fields is not held for it.
    const std::unique_ptr<RecordReader> workFile = openRecords(program_, program_.paths().workFile);
    if (!workFile) return;
    LoanState& s = program_.state();
    const std::optional<YearPaymentResult> calculated =
        calculateYearPayment(*workFile, {*before, *months, rate.value_or(0)}, s);
    if (!calculated) return;
    s.keep(calculated->values);
    s.yearValues.NewPayment = calculated->payment;
    MPay.text = calculated->payment.toCurrencyText(locale);
}

std::vector<TypedBox> YearItem::typedBoxes() {
    const QLocale& locale = program_.locale();
    const int before = paymentBefore().value_or(0);
    std::vector<TypedBox> typed = {boxes::interestRate(IRate, locale),
                                   boxes::monthlyPayment(MPay, locale)};
    for (int i = 0; i < kRows; ++i)
        typed.push_back(boxes::extraPayment(e1(i), before + i + 1, locale));
    return typed;
}

void YearItem::update() {
    setMousePointer(Pointer::Hourglass);
    const std::optional<int> before = paymentBefore();
    // A file larger than the program's own is read a row at a time rather than held.
    std::optional<Files::Readable> workFile;
    if (!RPrinciple.text.isEmpty() && before)
        workFile = program_.files().readOrOpen(program_.paths().workFile);
    if (!workFile) {
        // A year after the payoff has nothing to update.
        setMousePointer(Pointer::Default);
        return;
    }
    if (!acceptTyped(program_, typedBoxes())) return;
    MDIForm1& m = main();
    UpdateInput input{m.LoanName.text, *before, IRate.text, MPay.text, {}};
    for (int i = 0; i < kRows; ++i)
        input.extraTexts[i] = e1(i).text;
    LoanState& s = program_.state();
    const UpdateResult updated =
        workFile->file ? computeUpdate(*workFile->file, input, s, s.yearValues, program_.locale())
                       : computeUpdate(workFile->bytes, input, s, s.yearValues, program_.locale());
    s.keep(updated.loan);
    s.yearValues = updated.values;
    WindowServices& program = program_;
    if (!rotateIn(program, updated.file)) {
        setMousePointer(Pointer::Default);
        return;
    }
    // This window goes now; the same year is shown again from the new file.
    // The old file, now the backup, is read again for its first field where it was not held.
    reopenYearOn(program, {updated.file, workFile->file ? nullptr : &workFile->bytes}, *before,
                 SkipMatch::Number);
    m.UndoUpdate.enabled = true;
}

}  // namespace korvel
