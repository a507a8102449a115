// Export from the main window: the schedule of the working loan, as korvel-cli export writes it.

#include "LoanFilesTestSupport.h"
#include "tests/cli/CliRun.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

class WindowExport : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        work_ = dataFile("workfile.dat");
        // A name that needs quoting and guarding, so the CSV and JSON forms of a text show.
        writeFile(work_, workFileText("=Haus, \u00fcber Wasser", "100000", 1));
    }

    QString work_;
};

// An empty format leaves korvel-cli at its default table, so the rows without options check that a
// name with any other ending, or with none, gets that same table.
TEST_F(WindowExport, TheNameChoosesTheFormatAndTheBytesAreTheCommandLines) {
    struct Case {
        const char* name;
        const char* file;
        QStringList format;  // korvel-cli export's option for the same table
    };
    const Case cases[] = {
        {"csv", "schedule.csv", {}},
        {"json", "schedule.json", {"--format", "json"}},
        {"json in capitals", "SCHEDULE.JSON", {"--format", "json"}},
        {"any other name", "schedule.txt", {}},
        {"no extension", "schedule", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once; running it again in each case writes the
        // working file afresh.
        SetUp();
        start();
        // Read after start, so the comparison below covers the export alone.
        const QByteArray workBefore = *readFile(work_);
        const QString target = otherFile(c.file);
        // The answer has to be in place before the click, because the dialog takes it while
        // onClick runs.
        dialogs_.choices = {target};
        main().Export.onClick();

        ASSERT_EQ(dialogs_.fileDialogs.size(), 1u);
        EXPECT_EQ(dialogs_.fileDialogs[0].kind, FileDialogKind::Export);
        EXPECT_TRUE(dialogs_.messages.empty());
        const auto cli = runCli(QStringList{"export", "--data-dir", folder_} + c.format);
        ASSERT_EQ(cli.status, 0) << cli.err;
        const auto written = readFile(target);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->toStdString(), cli.out);
        EXPECT_EQ(readFile(work_), workBefore);
        // Where file names ignore case, schedule.json and SCHEDULE.JSON are one file, and a
        // leftover could stand in for a missing write.
        QFile::remove(target);
    }
}

TEST_F(WindowExport, AnExportOverAnEarlierOneReplacesIt) {
    start();
    const QString target = otherFile("schedule.csv");
    writeFile(target, "old contents that are longer than nothing\r\n");
    dialogs_.choices = {target};
    main().Export.onClick();
    const auto cli = runCli({"export", "--data-dir", folder_});
    EXPECT_EQ(readFile(target)->toStdString(), cli.out);
}

TEST_F(WindowExport, AFailedWriteSaysSoAndChangesNothing) {
    start();
    const QByteArray workBefore = *readFile(work_);
    const QString target = otherFile("schedule.csv");
    // The refusal comes from the test's file system, and is lifted right after the click so that
    // only the export meets it.
    fs_.lockedFolder = dir_.path();
    dialogs_.choices = {target};
    main().Export.onClick();
    fs_.lockedFolder.clear();

    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text,
              "Korvel could not write '" + target + "': Permission denied");
    EXPECT_FALSE(readFile(target));
    EXPECT_EQ(readFile(work_), workBefore);
    // A failed export must not leave its target behind as the loan's file name.
    EXPECT_EQ(main().LoanFileName.text, "");
}

TEST_F(WindowExport, CancelOrNoWorkingLoanWritesNothing) {
    start();
    // No value stands for a cancelled dialog.
    dialogs_.choices = {std::nullopt};
    main().Export.onClick();
    EXPECT_TRUE(dialogs_.messages.empty());

    QFile::remove(work_);
    const QString target = otherFile("schedule.csv");
    // A target is offered even though no loan is left, so an export that went ahead would create
    // the file and fail the last check.
    dialogs_.choices = {target};
    main().Export.onClick();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_FALSE(readFile(target));
}

}  // namespace
