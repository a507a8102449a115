// A thousand commands in quick succession on the real disk, whose clock moves in steps: the
// working file never carries the time of a loan file whose contents differ, so the save question
// is never missed.

#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"
#include "tests/support/TestDialogs.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace korvel::testing {
namespace {

class FastHands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + "/data";
        loans_ = {dir_.path() + "/a.dat", dir_.path() + "/b.dat"};
        ASSERT_TRUE(QDir().mkpath(folder_));
        start();
    }

    void start() {
        program_ = std::make_unique<Program>(
            Services{fs_, dialogs_, clock_, QLocale(QLocale::English, QLocale::UnitedStates)},
            folder_);
        program_->start();
    }
    MDIForm1& main() { return program_->main(); }

    std::optional<QByteArray> contents(const QString& path) {
        QByteArray data;
        if (fs_.readFile(path, data)) return std::nullopt;
        return data;
    }
    std::optional<FileSystem::Time> timeOf(const QString& path) {
        FileSystem::Time t = 0;
        if (fs_.modificationTime(path, t)) return std::nullopt;
        return t;
    }
    // Whether the program would see unsaved changes against `loanFile`.
    bool looksChanged(const QString& loanFile) {
        const auto a = timeOf(folder_ + "/workfile.dat"), b = timeOf(loanFile);
        return a && b && *a != *b;
    }

    // In memory where the system has it: the disk's clock steps are the same, without the wait.
    QTemporaryDir dir_{QDir(QStringLiteral("/dev/shm")).exists()
                           ? QStringLiteral("/dev/shm/korvel-XXXXXX")
                           : QDir::tempPath() + QStringLiteral("/korvel-XXXXXX")};
    QString folder_;
    QStringList loans_;
    FileSystem& fs_ = systemFileSystem();
    RecordingDialogs dialogs_;
    FixedClock clock_;
    std::unique_ptr<Program> program_;
};

TEST_F(FastHands, AThousandCommandsNeverMissTheSaveQuestion) {
    std::mt19937 random(18);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const QString work = folder_ + "/workfile.dat";
    for (int step = 0; step < 1000; ++step) {
        SCOPED_TRACE("command " + std::to_string(step));
        if (!program_->running()) start();
        MDIForm1& w = main();
        dialogs_.questions.clear();
        dialogs_.answers = {pick(2) ? MessageAnswer::Yes : MessageAnswer::No};
        // The loan file the command compares with: korvel.lst's for a calculation, the one named
        // in the window for Open and for closing; Save As asks nothing.
        const int command = pick(5);
        QString compared = w.LoanFileName.text;
        if (command <= 1) {
            const auto list = contents(folder_ + "/korvel.lst");
            compared =
                list ? QString::fromUtf8(list->mid(1, list->indexOf('"', 1) - 1)) : QString();
        }
        const bool changed = command != 2 && !compared.isEmpty() && looksChanged(compared);
        switch (command) {
            case 0:
            case 1:
                // Two amounts only: equal schedules written close together, too.
                w.p.text = pick(2) ? "100000" : "100001";
                w.r.text = "7.5";
                w.YM.text = "30";
                w.d.text = "1/15/1997";
                w.NewLoanCalculation.onClick();
                break;
            case 2:
                dialogs_.choices = {loans_[pick(2)]};
                w.Saveas.onClick();
                break;
            case 3:
                dialogs_.choices = {loans_[pick(2)]};
                w.Open.onClick();
                break;
            case 4:
                program_->close(w);
                break;
        }
        if (changed) {
            EXPECT_FALSE(dialogs_.questions.isEmpty())
                << "no save question for " << compared.toStdString();
        }
        EXPECT_TRUE(dialogs_.messages.isEmpty()) << dialogs_.messages.join('\n').toStdString();
        // Whatever loan file the user names next, a different loan is seen as unsaved.
        for (const QString& loan : loans_) {
            const auto a = contents(work), b = contents(loan);
            if (a && b && *a != *b) {
                EXPECT_TRUE(looksChanged(loan))
                    << "workfile.dat differs from " << loan.toStdString() << " but has its time";
            }
        }
    }
}

}  // namespace
}  // namespace korvel::testing
