#include "engine/DateText.h"
#include "engine/Numbers.h"
#include "engine/ScheduleRow.h"
#include "engine/WorkFile.h"
#include "forms/WindowServices.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"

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

    RecordReader reader(files.read(paths.workFile).value_or(QByteArray()));
    const workfile::Header header = workfile::readHeader(reader);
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
    const std::optional<QDate> start =
        header.startDate() ? header.startDate()->toDate() : std::nullopt;
    d.text = start ? dates::shortDateText(*start, locale) : QString();

    enableYearButtons(workfile::loanYearsOf(s.LoanMonths));
}

void MDIForm1::undoUpdate() {
    LoanState& s = program_.state();
    Files& files = program_.files();
    Form* shown = program_.loadedForm(kYearItem);
    if (shown) shown->setMousePointer(Pointer::Hourglass);
    // The last payment before the year shown (its first row's payment number, n1(0), less one); a
    // window past the payoff shows no payment and is shown again past the end of the restored
    // schedule. Without a window, year 1 opens.
    int before = 0;
    if (shown) before = numberAfter(shown->find(QStringLiteral("n1"), 0)->text, 0).value_or(0) - 1;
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
