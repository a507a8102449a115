#include "forms/Hourglass.h"
#include "forms/TypedBoxes.h"
#include "forms/WindowServices.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"
#include "schedule/NewLoan.h"
#include "workfile/WorkFile.h"

#include <QCoreApplication>

namespace korvel {

namespace {

// The boxes the calculation reads, each read once: checked in this order, then taken as the
// loan's figures.
struct NewLoanBoxes {
    TypedValue<typed::Amount> amount;
    TypedValue<typed::Rate> rate;
    TypedValue<typed::Term> term;
    TypedValue<typed::StartDate> start;

    std::vector<TypedBox> all() const { return {amount, rate, term, start}; }
    // Only once every box can be used.
    NewLoanInput input(const QString& loanName) const {
        return {loanName, *amount.value, *rate.value, *term.value, start.value->date};
    }
};

NewLoanBoxes newLoanBoxes(MDIForm1& form, WindowServices& program) {
    const QLocale& locale = program.locale();
    return {boxes::amountOfLoan(form.p, locale), boxes::interestRate(form.r, locale),
            boxes::term(form.YM, form.OptionYear.selected, locale),
            boxes::startingDate(form.d, locale, program.clock().today())};
}

}  // namespace

std::vector<TypedBox> MDIForm1::typedBoxes() {
    return newLoanBoxes(*this, program_).all();
}

std::vector<Form::ToolTip> MDIForm1::toolTips() {
    std::vector<ToolTip> tips = Form::toolTips();
    for (ToolTip& tip : tips) {
        if (tip.box == &d) {
            tip.text +=
                u' ' + QCoreApplication::translate("MDIForm1", "Double-click for today's date.");
        }
    }
    return tips;
}

void MDIForm1::newLoanCalculation() {
    const NewLoanBoxes typed = newLoanBoxes(*this, program_);
    if (!acceptTyped(program_, typed.all())) return;
    LoanState& s = program_.state();
    unloadYearItem(program_);

    RecordReader list(program_.files().read(program_.paths().loanList).value_or(QByteArray()));
    if (const auto field = list.next()) s.CurrentLoanFile = field->text;
    if (!offerToSave(s.CurrentLoanFile, s.CurrentLoanFile)) return;

    Hourglass hourglass(*this);
    disableYearButtons();

    const NewLoanResult calculated = computeNewLoan(typed.input(LoanName.text), s);
    s.keep(calculated.values);
    // The working file, its backup and korvel.lst share the program folder: it is flushed once,
    // after the last of them is in place, however the command ends.
    program_.files().holdFolderFlushes();
    struct FlushFolder {
        WindowServices& program;
        ~FlushFolder() { program.reportFailure(program.files().releaseFolderFlushes()); }
    } flushFolder{program_};
    // The old working file becomes the backup only once the new one is safely written.
    const FileResult written = program_.files().writeWhole(
        program_.paths().workFile, calculated.file, {true, program_.paths().backup});
    if (program_.reportFailure(written)) return;
    // Undo Update belongs to the loan it was made for: that loan's backup goes with it. One that
    // cannot be removed is said, and the new loan stays.
    program_.reportFailure(program_.files().removeIfPresent(program_.paths().updateBackup));

    enableYearButtons(s.LoanYears);
    if (!rewriteLoanList()) return;
    Undo.enabled = true;
}

}  // namespace korvel
