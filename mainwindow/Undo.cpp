#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"
#include "numbers/DateText.h"
#include "numbers/Numbers.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

namespace korvel {

// The backups are put back by renaming them, which keeps their modification time: a restored loan
// compares equal with a loan file exactly when it is a copy of it.
void MDIForm1::undoNewLoanCalculation() {
    LoanState& s = program_.state();
    Files& files = program_.files();
    const ProgramPaths& paths = program_.paths();
    if (!files.fs().exists(paths.backup)) return;
    disableYearButtons();
    if (program_.reportFailure(files.moveOver(paths.backup, paths.workFile))) return;
    // The backup is consumed; a new calculation makes another.
    Undo.enabled = false;

    // Only the header is read: a file of long fields is not held for it.
    const std::unique_ptr<RecordReader> opened = openRecords(program_, paths.workFile);
    RecordReader none;
    const workfile::Header header = workfile::readHeader(opened ? *opened : none);
    if (header.amount()) {
        if (const auto amount = header.amount()->toCurrency()) s.LoanAmount = *amount;
    }
    if (header.rate()) {
        if (const auto rate = header.rate()->toSingle()) s.CurrentRate = *rate;
    }
    LoanName.text = workfile::textOf(header.loanName());
    showTermOf(header);
    const QLocale& locale = program_.locale();
    p.text = s.LoanAmount.toRecordText();
    r.text = numbers::singleRecordText(s.CurrentRate);
    YM.text = header.termValue() ? header.termValue()->toDisplayText(locale) : QString();
    d.text = startDateText(header);

    enableYearButtons(workfile::loanYearsOf(s.LoanMonths));
}

void MDIForm1::undoUpdate() {
    LoanState& s = program_.state();
    Files& files = program_.files();
    Form* shown = program_.loadedForm(kYearItem);
    if (shown) shown->setMousePointer(Pointer::Hourglass);
    // The last payment before the year shown: its first row's payment number (n1(0)) less one, or,
    // in a window past the payoff that shows no payment, the loan years before the year it was
    // opened for, so that the restored schedule shows that year with its rows where it has any.
    // Without a window, year 1 opens.
    int before = 0;
    if (shown) {
        const std::optional<int> first = numberAfter(shown->find(QStringLiteral("n1"), 0)->text, 0);
        before = first ? *first - 1 : 12 * (s.yearOpened - 1);
    }
    const ProgramPaths& paths = program_.paths();
    s.Bk1FilePath = paths.updateBackup;
    auto done = [shown] {
        if (shown) shown->setMousePointer(Pointer::Default);
    };
    if (!files.fs().exists(paths.updateBackup)) return done();
    if (program_.reportFailure(files.moveOver(paths.updateBackup, paths.workFile))) return done();
    reopenYear(program_, before, SkipMatch::Number);
}

}  // namespace korvel
