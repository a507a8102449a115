#pragma once

// A program run on a real temporary folder, with dialogs answered from queues and a file system
// that can be told to refuse writes into one folder (CI runs as root, so permissions prove
// nothing there).

#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"
#include "tests/support/GuardedFileSystem.h"
#include "tests/support/TestDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace korvel::testing {

struct ShownMessage {
    QString title;
    QString text;
    MessageButtons buttons;
    MessageIcon icon;
};

struct ShownFileDialog {
    FileDialogKind kind;
    QString initialName;
    QString loanFileNameMeanwhile;  // what the main window's box showed while it was open
};

class QueuedDialogs final : public Dialogs {
public:
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<QString>> choices;
    std::vector<ShownMessage> messages;
    std::vector<ShownFileDialog> fileDialogs;
    Program* program = nullptr;

    MessageAnswer messageBox(const QString& title, const QString& text, MessageButtons buttons,
                             MessageIcon icon) override {
        messages.push_back({title, text, buttons, icon});
        if (buttons == MessageButtons::OK) return MessageAnswer::OK;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << text.toStdString();
            return MessageAnswer::Cancel;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<QString> fileDialog(FileDialogKind kind, const QString& initialName) override {
        fileDialogs.push_back(
            {kind, initialName, program ? program->main().LoanFileName.text : QString()});
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return std::nullopt;
        }
        const bool cancelled = !choices.front().has_value();
        const QString path = choices.front().value_or(QString());
        choices.pop_front();
        if (cancelled) return std::nullopt;
        return path;
    }

    void printerSetup() override {}
};

// Nothing can be created in, renamed into or out of, linked into, removed from or timed in
// `lockedFolder`; the time of `timeUnreadable` cannot be read although the file is there.
class RefusingFileSystem final : public GuardedFileSystem {
public:
    QString lockedFolder;
    QString timeUnreadable;

private:
    std::error_code refusal(Op op, const QString& path) override {
        const bool refused =
            op == Op::ReadTime
                ? !timeUnreadable.isEmpty() && path == timeUnreadable
                : !lockedFolder.isEmpty() && QFileInfo(path).absolutePath() == lockedFolder;
        return refused ? std::make_error_code(std::errc::permission_denied) : std::error_code();
    }
};

// A working file header for a loan of `years` years, and one schedule row.
inline QByteArray workFileText(const QString& name, const QString& amount, int years) {
    return QStringLiteral(
               "\"Loan Name: \",\"%1\"\r\n"
               "\"Amount of Loan ($): \",%2\r\n"
               "\"Initial Interest Rate (%): \",7.5\r\n"
               "\"Years in Loan: \",%3\r\n"
               "\"Loan Starting Date: \",#1997-01-15#\r\n"
               "\"Year 1\",\"Payment 1\",#1997-02-15#,7.5,699.2145,625,74.2145,0,"
               "99925.7855\r\n")
        .arg(name, amount)
        .arg(years)
        .toUtf8();
}

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QStringLiteral("/data");
        ASSERT_TRUE(QDir().mkpath(folder_));
        dialogs_ = QueuedDialogs();
        fs_.lockedFolder.clear();
    }

    void start() {
        program_ = std::make_unique<Program>(Services{fs_, dialogs_, clock_}, folder_);
        dialogs_.program = program_.get();
        program_->start();
    }

    MDIForm1& main() { return program_->main(); }
    // A New Loan Calculation at 7.5 % of the loan typed into the boxes (a term in years).
    void newLoan(const QString& amount, const QString& term, const QString& start) {
        main().p.text = amount;
        main().r.text = "7.5";
        main().YM.text = term;
        main().d.text = start;
        main().NewLoanCalculation.onClick();
    }
    QString dataFile(const QString& name) const { return folder_ + u'/' + name; }
    QString otherFile(const QString& name) const { return dir_.path() + u'/' + name; }

    void writeFile(const QString& path, const QByteArray& data) {
        Files files(systemFileSystem());
        ASSERT_FALSE(files.writeWhole(path, data).failed()) << path.toStdString();
    }
    static std::optional<QByteArray> readFile(const QString& path) {
        QByteArray data;
        if (systemFileSystem().readFile(path, data)) return std::nullopt;
        return data;
    }
    static FileSystem::Time timeOf(const QString& path) {
        FileSystem::Time time = -1;
        EXPECT_FALSE(systemFileSystem().modificationTime(path, time)) << path.toStdString();
        return time;
    }
    static void setTime(const QString& path, FileSystem::Time time) {
        ASSERT_FALSE(systemFileSystem().setModificationTime(path, time));
    }
    std::vector<int> enabledYearButtons() {
        std::vector<int> enabled;
        for (int k = 1; k <= 30; ++k) {
            if (main().YearButton(k).enabled) enabled.push_back(k);
        }
        return enabled;
    }

    // korvel.lst naming `path`, as the program writes it.
    static QByteArray loanListNaming(const QString& path) {
        return "\"" + path.toUtf8() + "\"\r\n";
    }

    QTemporaryDir dir_;
    QString folder_;
    RefusingFileSystem fs_;
    QueuedDialogs dialogs_;
    FixedClock clock_{QDate(1998, 2, 3)};
    std::unique_ptr<Program> program_;
};

}  // namespace korvel::testing
