// The guard that keeps Export and Print to File off loans and the program folder's own files, on
// a real folder with links.

#include "forms/ReplaceGuard.h"
#include "platform/FileSystem.h"
#include "workfile/ProgramPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korvel {
namespace {

// These bytes serve both as the working file and as a loan saved elsewhere under another name,
// which can be recognised only by what it holds.
const QByteArray kLoan = "\"Loan Name: \",\"House\"\r\n\"Amount of Loan ($): \",100000\r\n";

// Each test gets its own temporary tree: data is the program folder, other is a user's folder with
// plain files and links into both.
class ReplaceGuard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        top_ = dir_.path();
        data_ = top_ + "/data";
        ASSERT_TRUE(QDir().mkpath(data_ + "/sub"));
        ASSERT_TRUE(QDir().mkpath(top_ + "/other"));
        // workfile.bak and workfile.bk1 do not exist yet: a write would make them.
        write(data_ + "/workfile.dat", kLoan);
        write(data_ + "/korvel.lst", "\"\"\r\n");
        write(data_ + "/korvel.recent", "");
        write(data_ + "/korvel.lock", "1\r\nhost\r\n");
        write(data_ + "/schedule.csv", "Year,Payment\r\n");
        write(top_ + "/other/saved.dat", kLoan);
        write(top_ + "/other/export.csv", "Year,Payment,Date\r\n1,1,1997-01-15\r\n");
        // Two near misses: notes.txt has the loan label but not at its start, and quoted.txt
        // starts with the words but lacks the colon and space. Neither may be taken for a loan.
        write(top_ + "/other/notes.txt", "Account,\"Loan Name: \"\r\n");
        write(top_ + "/other/quoted.txt", "\"Loan Name\",\"House\"\r\n");
        // Relative targets are resolved from the folder the link lies in, here other, and not from
        // the current folder of the process.
        link("../data", top_ + "/other/data-link");
        link("../data/workfile.dat", top_ + "/other/work-link");
        // Two links have to be followed here: chain-link to work-link, then work-link to
        // workfile.dat.
        link("work-link", top_ + "/other/chain-link");
        // The target does not exist, yet writing through this link would create workfile.bk1 in
        // the program folder, so the link must be refused too.
        link("../data/workfile.bk1", top_ + "/other/dangling-link");
        link("saved.dat", top_ + "/other/saved-link");
        link("export.csv", top_ + "/other/export-link");
        paths_ = ProgramPaths::in(data_);
    }

    // A failed ASSERT leaves only this helper and SetUp carries on, but gtest does not run the
    // test body after a fatal failure in SetUp. The file is closed on return, so its bytes can be
    // read by the guard.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static void link(const QString& target, const QString& name) {
        ASSERT_TRUE(QFile::link(target, name)) << name.toStdString();
    }
    // paths_ is read at each call, so a test can replace it and ask again.
    bool refused(const QString& path) {
        return holdsLoanOrProgramData(systemFileSystem(), paths_, path);
    }

    QTemporaryDir dir_;
    QString top_, data_;
    ProgramPaths paths_;
};

TEST_F(ReplaceGuard, RefusesTheProgramFilesByAnyNameAndEveryLoan) {
    struct Row {
        const char* path;  // below the temporary folder
        bool refused;
    };
    // For /other/data-link/../data/workfile.bak the link leads to data, `..` to the top folder,
    // and the rest to the program's own file. Shortening the text first would give
    // /other/data/workfile.bak, which does not exist and would be let through. The rows with
    // workfile.dat.csv and sub/workfile.dat show that both the whole name and the folder must
    // match.
    const Row rows[] = {
        {"/data/workfile.dat", true},
        {"/data/workfile.bak", true},
        {"/data/workfile.bk1", true},
        {"/data/korvel.lst", true},
        {"/data/korvel.recent", true},
        {"/data/korvel.lock", true},
        {"/data/./korvel.lst", true},
        {"/data/sub/../korvel.recent", true},
        {"/data//workfile.bak", true},
        {"/other/data-link/workfile.bk1", true},
        // `..` after a link to a folder leads from where the link ends, not back through it.
        {"/other/data-link/../data/workfile.bak", true},
        {"/other/data-link/../other/export.csv", false},
        {"/other/work-link", true},
        {"/other/chain-link", true},
        {"/other/dangling-link", true},
        {"/other/saved.dat", true},
        {"/other/saved-link", true},
        {"/other/../other/saved.dat", true},
        // Any other file, existing or not, is the user's to replace.
        {"/other/export.csv", false},
        {"/other/export-link", false},
        {"/other/new.csv", false},
        {"/other/notes.txt", false},
        {"/other/quoted.txt", false},
        {"/data/schedule.csv", false},
        {"/data/workfile.dat.csv", false},
        {"/data/sub/workfile.dat", false},
        {"/no such folder/workfile.dat", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(refused(top_ + row.path), row.refused);
    }
    // The empty path stands outside the table because the loop would put the temporary folder in
    // front of it.
    EXPECT_FALSE(refused(QString()));
}

TEST_F(ReplaceGuard, ARelativeNameAndAProgramFolderNamedThroughALink) {
    // The current folder belongs to the whole process, so it is kept here and put back below,
    // before the temporary tree is removed. The checks in between are EXPECTs, which do not return
    // early and skip that step.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(top_ + "/other"));
    EXPECT_TRUE(refused("../data/korvel.lst"));
    EXPECT_TRUE(refused("saved.dat"));
    EXPECT_FALSE(refused("export.csv"));
    ASSERT_TRUE(QDir::setCurrent(before));

    // Now the program folder is the one named through a link and the files are asked for by their
    // direct path, so both sides must be resolved. As workfile.bk1 does not exist, its folder is
    // what has to match.
    paths_ = ProgramPaths::in(top_ + "/other/data-link");
    EXPECT_TRUE(refused(data_ + "/workfile.bk1"));
    EXPECT_TRUE(refused(data_ + "/korvel.lock"));
}

TEST_F(ReplaceGuard, TheRefusalNamesThePathAsChosen) {
    // The path holds a link and a `..`, so a message built from the resolved path would differ
    // from what the user chose.
    const QString chosen = top_ + "/other/data-link/../data/workfile.bak";
    EXPECT_EQ(refusedReplacement(systemFileSystem(), paths_, chosen, ReplacingFor::Export),
              "Korvel will not export over '" + chosen +
                  "': it holds a loan or Korvel's own data. Choose another name.");
    EXPECT_EQ(refusedReplacement(systemFileSystem(), paths_, chosen, ReplacingFor::Print),
              "Korvel will not print over '" + chosen +
                  "': it holds a loan or Korvel's own data. Choose another name.");
    // An empty string is the answer for a file that may be replaced.
    EXPECT_EQ(refusedReplacement(systemFileSystem(), paths_, top_ + "/other/export.csv",
                                 ReplacingFor::Export),
              QString());
}

}  // namespace
}  // namespace korvel
