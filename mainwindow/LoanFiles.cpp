#include "forms/ReplaceGuard.h"
#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"
#include "outputs/LoanTable.h"
#include "outputs/TableFormats.h"
#include "workfile/WorkFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>

namespace korvel {

namespace {

// The file dialog's wildcard, put into an empty box while the Open dialog is shown.
const QString kAllFiles = QStringLiteral("*.*");

}  // namespace

void MDIForm1::openLoanFile(const std::optional<QString>& named) {
    LoanState& s = program_.state();
    Files& files = program_.files();
    s.CurrentLoanFile = LoanFileName.text;
    if (!offerToSave(s.CurrentLoanFile, LoanFileName.text)) return;

    std::optional<QString> chosen = named;
    if (!chosen) {
        if (LoanFileName.text.isEmpty()) LoanFileName.text = kAllFiles;
        chosen = program_.dialogs().fileDialog(FileDialogKind::Open, LoanFileName.text);
    }
    if (!chosen || !namesALoanFile(*chosen) || refusesLoanFileName(*chosen)) return;

    const QString previous = LoanFileName.text;
    const QString previousLoanFile = s.CurrentLoanFile;
    LoanFileName.text = *chosen;
    s.CurrentLoanFile = *chosen;
    auto giveUp = [&] {
        LoanFileName.text = previous;
        s.CurrentLoanFile = previousLoanFile;
    };

    // A file that cannot be read (or whose time cannot be kept) leaves everything as it was. Only
    // its first field is read here: the copy reads the file a part at a time.
    const std::unique_ptr<RecordReader> loan = openRecords(program_, *chosen);
    if (!loan || !files.modificationTime(*chosen)) return giveUp();
    // Anything else copied over the working file would become the working loan.
    if (!isLoanFile(*loan)) {
        program_.showMessage(
            QCoreApplication::translate("LoanFiles",
                                        "Korvel cannot open '%1': it is not a Korvel loan file.")
                .arg(QDir::toNativeSeparators(*chosen)));
        return giveUp();
    }
    const FileResult copied = files.copyKeepingTime(*chosen, program_.paths().workFile);
    if (copied.outcome != FileResult::Outcome::Done) {
        program_.reportFailure(copied);
        return giveUp();
    }
    // The Update backup was of the loan replaced.
    program_.reportFailure(files.removeIfPresent(program_.paths().updateBackup));

    unloadYearItem(program_);
    disableYearButtons();
    showWorkFileHeader();
    enableYearButtons(workfile::loanYearsOf(s.LoanMonths));
    rewriteLoanList();
    rememberLoanFile(*chosen);
}

void MDIForm1::saveLoanFile() {
    QString target = LoanFileName.text;
    if (!namesALoanFile(target)) {
        const std::optional<QString> chosen =
            program_.dialogs().fileDialog(FileDialogKind::Save, LoanFileName.text);
        if (!chosen) return;
        target = *chosen;
    }
    saveWorkFileAs(target);
}

void MDIForm1::saveLoanFileAs() {
    const std::optional<QString> chosen =
        program_.dialogs().fileDialog(FileDialogKind::SaveAs, LoanFileName.text);
    if (!chosen) return;
    saveWorkFileAs(*chosen);
}

void MDIForm1::exportSchedule() {
    const std::optional<QString> chosen =
        program_.dialogs().fileDialog(FileDialogKind::Export, QString());
    if (!chosen || chosen->isEmpty()) return;
    if (const QString refusal = refusedReplacement(program_.files().fs(), program_.paths(), *chosen,
                                                   ReplacingFor::Export);
        !refusal.isEmpty()) {
        program_.showMessage(refusal);
        return;
    }
    // No working loan (or one that is no loan file) has no schedule to write: nothing is made.
    // A row at a time from the file to the new one: a loan of long fields is never held, nor its
    // table or its output.
    std::optional<Files::Readable> work = program_.files().readOrOpen(program_.paths().workFile);
    if (!work) return;
    QBuffer held(&work->bytes);
    if (!work->file && !held.open(QIODevice::ReadOnly)) return;
    LoanTableReader table(work->file ? *work->file : held);
    if (!table.header()) return;
    const bool json = chosen->endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
    Files::Replace replace;
    replace.owner = Files::Owner::User;
    const Files::Producer produce = [&](const Files::PutPart& put) {
        std::error_code failed;
        streamLoanTable(table, json, CsvForm(), [&](QByteArray& written) {
            if (!failed) failed = put(written);
            written.resize(0);
        });
        return failed;
    };
    program_.reportFailure(program_.files().writeProduced(*chosen, produce, replace));
}

void MDIForm1::saveWorkFileAs(const QString& target) {
    if (!namesALoanFile(target) || refusesLoanFileName(target)) return;
    // A missing working file is a skipped step; any other failure ends the command unsaved.
    const QString& work = program_.paths().workFile;
    if (program_.reportFailure(program_.files().copyKeepingTime(work, target, Files::Owner::User)))
        return;
    LoanFileName.text = target;
    rememberLoanFile(target);
}

}  // namespace korvel
