#include "engine/NewLoan.h"
#include "engine/WorkFile.h"
#include "forms/Hourglass.h"
#include "forms/TypedBoxes.h"
#include "forms/WindowServices.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"

#include <QCoreApplication>

namespace korvel {

std::vector<TypedBox> MDIForm1::typedBoxes() {
    const QLocale& locale = program_.locale();
    return {boxes::amountOfLoan(p, locale), boxes::interestRate(r, locale),
            boxes::term(YM, OptionYear.selected, locale),
            boxes::startingDate(d, locale, program_.clock().today())};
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
    if (!acceptTyped(program_, typedBoxes())) return;
    const QLocale& locale = program_.locale();
    LoanState& s = program_.state();
    unloadYearItem(program_);

    RecordReader list(program_.files().read(program_.paths().loanList).value_or(QByteArray()));
    if (const auto field = list.next()) s.CurrentLoanFile = field->text;
    if (!offerToSave(s.CurrentLoanFile, s.CurrentLoanFile)) return;

    Hourglass hourglass(*this);
    disableYearButtons();

    const NewLoanInput input{LoanName.text, p.text, r.text, YM.text, d.text, OptionYear.selected};
    const NewLoanResult calculated = computeNewLoan(input, s, locale, program_.clock().today());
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
