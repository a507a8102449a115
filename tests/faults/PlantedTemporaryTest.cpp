// Someone who can write the folder plants a link at the very name a temporary is about to take:
// the program neither writes through it nor reuses it, and goes on under another name.

#include "mainwindow/MDIForm1.h"
#include "platform/Files.h"
#include "program/Program.h"
#include "tests/support/GuardedFileSystem.h"
#include "tests/support/TestDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korvel::testing {
namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Plants a link to `victim` at the first temporary name of each file, the moment before the
// program makes it (as one who could guess the name would).
class PlantingFileSystem final : public GuardedFileSystem {
public:
    explicit PlantingFileSystem(QString victim) : victim_(std::move(victim)) {}
    QStringList planted;

protected:
    std::error_code refusal(Op op, const QString& path) override {
        const qsizetype mark = path.indexOf(".korvel-");
        if ((op == Op::Create || op == Op::Link) && mark >= 0) {
            const QString forFile = path.left(mark);
            if (!targets_.contains(forFile) && QFile::link(victim_, path)) {
                targets_ << forFile;
                planted << path;
            }
        }
        return {};
    }

private:
    QString victim_;
    QStringList targets_;
};

TEST(PlantedTemporary, ALinkAtTheTemporarysNameIsNeitherFollowedNorReused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString victim = dir.filePath("victim");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the victim's own file");
    }
    const QString folder = dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(folder));
    PlantingFileSystem fs(victim);
    RecordingDialogs dialogs{MessageAnswer::No};
    FixedClock clock;
    Program program(Services{fs, dialogs, clock}, folder);
    program.start();
    MDIForm1& main = program.main();
    // Two calculations: the second keeps the first as the backup, by a link to a temporary.
    for (const char* amount : {"100000", "200000"}) {
        main.p.text = amount;
        main.r.text = "7.5";
        main.YM.text = "1";
        main.d.text = "1/15/1997";
        main.NewLoanCalculation.onClick();
    }
    const QString loan = dir.filePath("loan.dat");
    dialogs.choices = {loan};
    main.Saveas.onClick();

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(contentsOf(victim), "the victim's own file");
    EXPECT_GE(fs.planted.size(), 4) << "the workfile.dat, workfile.bak, korvel.lst and loan.dat "
                                       "temporaries";
    for (const QString& path : fs.planted) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(QFileInfo(path).isSymLink());  // still the planter's, untouched
    }
    EXPECT_TRUE(contentsOf(folder + "/workfile.dat").contains("200000"));
    EXPECT_TRUE(contentsOf(folder + "/workfile.bak").contains("100000"));
    EXPECT_EQ(contentsOf(loan), contentsOf(folder + "/workfile.dat"));
    EXPECT_FALSE(QFileInfo(loan).isSymLink());
    // Nothing of the program's own is left beside the files it wrote.
    for (const QString& where : {folder, dir.path()}) {
        for (const QString& name :
             QDir(where).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!name.contains(".korvel-")) continue;
            EXPECT_TRUE(fs.planted.contains(where + u'/' + name)) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace korvel::testing
