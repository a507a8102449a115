/*
 * Checks which loan the export command reads and that it only reads. The first test exports the
 * working file of a locked folder and holds the result to the schedule command's output for the
 * same loan; the second names a loan file and expects the data folder to be ignored. Both write
 * their loan files by hand, so the bytes that the command meets are fixed.
 */
#include "platform/ProgramFolder.h"
#include "tests/cli/CliRun.h"
#include "tests/support/FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using korvel::testing::folderSnapshot;
using korvel::testing::runCli;

TEST(CliExport, ReadsTheWorkingFileWhileAnotherProgramHoldsTheFolder) {
    QTemporaryDir folder;
    // The expected output is calculated and not written out: 1000 at 8 % over 2 months must give
    // the same CSV from schedule as from the stored rows below.
    const auto schedule = runCli({"schedule", "--amount", "1000", "--rate", "8", "--months", "2",
                                  "--start", "1997-01-15", "--format", "csv"});
    // A working file as the New Loan Calculation writes it, for the same loan.
    QFile work(folder.filePath(QStringLiteral("workfile.dat")));
    ASSERT_TRUE(work.open(QIODevice::WriteOnly));
    // The rows have to agree with schedule to the fourth decimal: 6.6667 interest and 498.3388
    // principal make the payment of 505.0055.
    work.write(
        "\"Loan Name: \",\"\"\r\n\"Amount of Loan ($): \",1000\r\n"
        "\"Initial Interest Rate (%): \",8\r\n\"Months in Loan: \",2\r\n"
        "\"Loan Starting Date: \",#1997-01-15#\r\n"
        "\"Year 1\",\"Payment 1\",#1997-02-15#,8,505.0055,6.6667,498.3388,0,501.6612\r\n"
        "\"Year 1\",\"Payment 2\",#1997-03-15#,8,505.0055,3.3444,501.6611,0,0.0001\r\n");
    work.close();

    korvel::ProgramLock lock(folder.path());
    ASSERT_TRUE(lock.acquired());
    // The snapshot follows the lock, so the lock's own traces count as already there.
    const QStringList before = folderSnapshot(folder.path());
    const auto run = runCli({"export", "--data-dir", folder.path()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, schedule.out);
    EXPECT_EQ(folderSnapshot(folder.path()), before);  // nothing written, no lock of its own
}

// Uses a name with a blank and a loan of term 0, which exports as an empty payments list and not
// as an error.
TEST(CliExport, ALoanFileNamedTakesThePlaceOfTheWorkingFile) {
    QTemporaryDir folder;
    QFile loan(folder.filePath(QStringLiteral("my loan.dat")));
    ASSERT_TRUE(loan.open(QIODevice::WriteOnly));
    loan.write(
        "\"Loan Name: \",\"Boat\"\r\n\"Amount of Loan ($): \",500\r\n"
        "\"Initial Interest Rate (%): \",12\r\n\"Years in Loan: \",0\r\n"
        "\"Loan Starting Date: \",#2001-03-31#\r\n");
    loan.close();
    const auto run = runCli({"export", loan.fileName(), "--format", "json", "--data-dir",
                             folder.filePath(QStringLiteral("unused"))});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\n  \"format\": \"korvel-schedule\",\n  \"version\": 1,\n"
              "  \"loanName\": \"Boat\",\n  \"amount\": 500,\n  \"initialRate\": 12,\n"
              "  \"termUnit\": \"years\",\n  \"term\": 0,\n  \"startDate\": \"2001-03-31\",\n"
              "  \"payments\": []\n}\n");
    // The data folder was given but never needed; even creating it empty would fail here.
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("unused"))).exists());
}

}  // namespace
