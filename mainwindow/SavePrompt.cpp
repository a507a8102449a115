#include "engine/Record.h"
#include "forms/Program.h"
#include "mainwindow/MDIForm1.h"

namespace korvel {

bool MDIForm1::namesALoanFile(const QString& name) {
    return !name.isEmpty() && name != QLatin1String("*.*");
}

bool MDIForm1::offerToSave(const QString& compareWith, const QString& copyTo) {
    Files& files = program_.files();
    const QString work = program_.state().WorkFilePath;
    if (!namesALoanFile(compareWith)) return true;
    const auto workTime = files.modificationTime(work);
    const auto loanTime = files.modificationTime(compareWith);
    if (!workTime || !loanTime || *workTime == *loanTime) return true;

    const MessageAnswer answer = program_.dialogs().messageBox(
        Program::kTitle, QStringLiteral("Save Changes to '%1'").arg(compareWith),
        MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == MessageAnswer::Yes) {
        if (!namesALoanFile(copyTo)) return true;
        return !program_.reportFailure(files.copyKeepingTime(work, copyTo));
    }
    return answer == MessageAnswer::No;
}

bool MDIForm1::rewriteLoanList() {
    RecordWriter line;
    line.text(LoanFileName.text).endLine();
    return !program_.reportFailure(
        program_.files().writeWhole(program_.state().ListFilePath, line.bytes()));
}

}  // namespace korvel
