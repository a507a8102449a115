#include "forms/WindowServices.h"
#include "mainwindow/MDIForm1.h"
#include "workfile/Record.h"

#include <QCoreApplication>
#include <QDir>

namespace korvel {

bool MDIForm1::namesALoanFile(const QString& name) {
    return !name.isEmpty() && name != QLatin1String("*.*");
}

bool MDIForm1::refusesLoanFileName(const QString& name) {
    if (!name.contains(u'"') && !name.contains(u'\r') && !name.contains(u'\n')) return false;
    program_.showMessage(
        QCoreApplication::translate(
            "SavePrompt",
            "Korvel cannot use a loan file name with a double quote or a line break: '%1'")
            .arg(QDir::toNativeSeparators(name)));
    return true;
}

namespace {

// A file's time, "none" when there is no such file, or "unknown" when it exists but its time
// cannot be read (no permission on its folder, an I/O error).
struct FileTime {
    bool exists = false;
    bool known = false;
    FileSystem::Time time = 0;
};

FileTime timeOf(FileSystem& fs, const QString& path) {
    FileTime t;
    const std::error_code error = fs.modificationTime(path, t.time);
    if (!error) {
        t.exists = t.known = true;
    } else if (!isMissingFile(error) && error != std::errc::not_a_directory &&
               error != std::errc::filename_too_long && error != std::errc::invalid_argument) {
        t.exists = true;
    }
    return t;
}

}  // namespace

bool MDIForm1::offerToSave(const QString& compareWith, const QString& copyTo) {
    Files& files = program_.files();
    const QString work = program_.paths().workFile;
    if (!namesALoanFile(compareWith)) return true;
    const FileTime workTime = timeOf(files.fs(), work);
    const FileTime loanTime = timeOf(files.fs(), compareWith);
    // No working file or no loan file: nothing to compare. A time that exists but cannot be
    // read is no proof that the loan was saved, so the question is asked.
    if (!workTime.exists || !loanTime.exists) return true;
    if (workTime.known && loanTime.known && workTime.time == loanTime.time) return true;

    const MessageAnswer answer = program_.dialogs().messageBox(
        WindowServices::kTitle,
        QCoreApplication::translate("SavePrompt", "Save Changes to '%1'").arg(compareWith),
        MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == MessageAnswer::Yes) {
        if (!namesALoanFile(copyTo)) return true;
        if (program_.reportFailure(files.copyKeepingTime(work, copyTo, Files::Owner::User)))
            return false;
        // Saved as Save saves it, so it joins the recent files as Save's file does.
        rememberLoanFile(copyTo);
        return true;
    }
    return answer == MessageAnswer::No;
}

bool MDIForm1::rewriteLoanList() {
    RecordWriter line;
    line.text(LoanFileName.text).endLine();
    return !program_.reportFailure(
        program_.files().writeWhole(program_.paths().loanList, line.bytes()));
}

}  // namespace korvel
