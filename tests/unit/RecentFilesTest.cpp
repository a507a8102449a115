// The recent loan files at the foot of the File menu, kept in korvel.recent.

#include "LoanFilesTestSupport.h"

#include <QDir>
#include <QFile>

using namespace korvel;
using namespace korvel::testing;

namespace {

// Each test gets a working loan and six loan files on disk, but the program is not started here: a
// test first puts its own korvel.recent or korvel.lst in place, then calls start(), which shows
// what it finds there.
class RecentFiles : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        recent_ = dataFile("korvel.recent");
        writeFile(dataFile("workfile.dat"), workFileText("Working", "120000", 2));
        for (int i = 0; i < 6; ++i) {
            loans_.push_back(otherFile(QStringLiteral("loan %1.dat").arg(i)));
            writeFile(loans_.back(), workFileText(QStringLiteral("Loan %1").arg(i), "1000", 1));
        }
    }

    void open(const QString& path) {
        // The path must be in place before the click, because Open takes its answer from the
        // dialog while onClick runs. Assigning the list also drops any choice left from an earlier
        // call.
        dialogs_.choices = {path};
        main().Open.onClick();
    }
    void saveAs(const QString& path) {
        dialogs_.choices = {path};
        main().Saveas.onClick();
    }
    // The four items as the menu shows them: the caption, and "(greyed)" when disabled.
    std::vector<QString> items() {
        std::vector<QString> shown;
        // A slot without a file has an empty caption and is disabled, so it comes out as "
        // (greyed)" alone.
        for (Control* item : {&main().Recent1, &main().Recent2, &main().Recent3, &main().Recent4})
            shown.push_back(item->text + (item->enabled ? "" : " (greyed)"));
        return shown;
    }
    // The bytes expected in the list file: one path a line in UTF-8, quoted and ended by CR LF,
    // the latest first.
    static QByteArray listOf(const std::vector<QString>& paths) {
        QByteArray bytes;
        for (const QString& path : paths)
            bytes += "\"" + path.toUtf8() + "\"\r\n";
        return bytes;
    }
    // Menu positions count from 1 and loans from 0, so item(2, 0) is "&2 " followed by the path of
    // loan 0.
    QString item(int n, int loan) const {
        return QStringLiteral("&%1 %2").arg(n).arg(loans_[std::size_t(loan)]);
    }

    QString recent_;
    std::vector<QString> loans_;
};

TEST_F(RecentFiles, LatestFirstNoDuplicatesAtMostFourAndKeptForTheNextStart) {
    start();
    EXPECT_EQ(items(), (std::vector<QString>{" (greyed)", " (greyed)", " (greyed)", " (greyed)"}));
    open(loans_[0]);
    saveAs(loans_[1]);
    open(loans_[2]);
    open(loans_[0]);  // again: moves to the top, not listed twice
    EXPECT_EQ(items(), (std::vector<QString>{item(1, 0), item(2, 2), item(3, 1), " (greyed)"}));
    EXPECT_EQ(readFile(recent_), listOf({loans_[0], loans_[2], loans_[1]}));

    open(loans_[3]);
    main().Save.onClick();  // Save to the file already first changes nothing in the order
    // The list was 3, 0, 2, 1 before this, already full, so loan 4 at the top pushes out loan 1 at
    // the foot.
    open(loans_[4]);
    EXPECT_EQ(items(), (std::vector<QString>{item(1, 4), item(2, 3), item(3, 0), item(4, 2)}));
    EXPECT_EQ(readFile(recent_), listOf({loans_[4], loans_[3], loans_[0], loans_[2]}));

    main().Exit.onClick();
    start();
    EXPECT_EQ(items(), (std::vector<QString>{item(1, 4), item(2, 3), item(3, 0), item(4, 2)}));
}

TEST_F(RecentFiles, AFileThatHasGoneIsGreyedThenDroppedOnTheNextChange) {
    writeFile(recent_, listOf({loans_[0], loans_[1], loans_[2]}));
    // Removed before the start, so the menu meets a listed path with no file behind it.
    QFile::remove(loans_[1]);
    start();
    EXPECT_EQ(items(), (std::vector<QString>{item(1, 0), item(2, 1) + " (greyed)", item(3, 2),
                                             " (greyed)"}));
    open(loans_[3]);
    // Had loan 1 been kept, the four would read 3, 0, 1, 2; without it loan 2 stays third and the
    // last slot is empty.
    EXPECT_EQ(items(), (std::vector<QString>{item(1, 3), item(2, 0), item(3, 2), " (greyed)"}));
    EXPECT_EQ(readFile(recent_), listOf({loans_[3], loans_[0], loans_[2]}));
}

TEST_F(RecentFiles, ChoosingAnItemIsOpenOfThatFileWithTheSaveQuestion) {
    // This list makes loan 5 the current file, which is why the question below names it.
    writeFile(dataFile("korvel.lst"), loanListNaming(loans_[5]));
    writeFile(recent_, listOf({loans_[0], loans_[1]}));
    start();
    // The working loan differs from loan 5, so Open asks first; Cancel leaves everything.
    dialogs_.answers = {MessageAnswer::Cancel};
    main().Recent2.onClick();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, "Save Changes to '" + loans_[5] + "'");
    EXPECT_EQ(main().LoanFileName.text, loans_[5]);

    // Cleared so that the count below is that of the second click alone.
    dialogs_.messages.clear();
    dialogs_.answers = {MessageAnswer::No};
    main().Recent2.onClick();
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.fileDialogs.empty());  // the file is named: no Open dialog
    EXPECT_EQ(main().LoanFileName.text, loans_[1]);
    EXPECT_EQ(main().LoanName.text, "Loan 1");
    EXPECT_EQ(items(), (std::vector<QString>{item(1, 1), item(2, 0), " (greyed)", " (greyed)"}));
}

TEST_F(RecentFiles, AListThatCannotBeWrittenSaysSoAndTheOpenStands) {
    start();
    // Made only after the start, which therefore finds no list; the folder then makes the write
    // during Open fail.
    ASSERT_TRUE(QDir().mkpath(recent_));  // a folder in the list's place
    open(loans_[0]);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(dialogs_.messages[0].text.startsWith("Korvel could not write '" + recent_ + "': "))
        << dialogs_.messages[0].text.toStdString();
    EXPECT_EQ(main().LoanFileName.text, loans_[0]);
    EXPECT_EQ(main().LoanName.text, "Loan 0");
}

}  // namespace
