// The save question's Yes copies the loan to its file as Save does, so that file joins the recent
// list as a saved one does: in New Loan Calculation, in Open and in the closing sequence.

#include "LoanFilesTestSupport.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

enum class Command { NewLoanCalculation, Open, ClosingSequence };

struct Case {
    const char* name;
    Command command;
    // Open puts the file it opened above the one the question saved.
    bool openedFirst;
};

class SaveQuestionRecent : public ProgramFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        saved_ = otherFile("saved.dat");
        other_ = otherFile("other.dat");
        writeFile(saved_, workFileText("Saved", "90000", 15));
        writeFile(other_, workFileText("Other", "5000", 1));
        // The working loan changed since it was saved: the question comes up.
        writeFile(dataFile("workfile.dat"), workFileText("Working", "120000", 2));
        setTime(saved_, timeOf(dataFile("workfile.dat")) - 60'000'000'000LL);
        writeFile(dataFile("korvel.lst"), loanListNaming(saved_));
        start();
    }
    QString saved_, other_;
};

TEST_P(SaveQuestionRecent, YesPutsTheSavedFileInTheRecentList) {
    const Case& c = GetParam();
    ASSERT_TRUE(main().recentFiles().empty());
    const QByteArray working = *readFile(dataFile("workfile.dat"));
    dialogs_.answers = {MessageAnswer::Yes};
    switch (c.command) {
        case Command::NewLoanCalculation:
            newLoan("80000", "10", "1/15/1998");
            break;
        case Command::Open:
            dialogs_.choices = {other_};
            main().Open.onClick();
            break;
        case Command::ClosingSequence:
            main().closeRequested();
            break;
    }
    ASSERT_TRUE(dialogs_.answers.empty()) << "the save question did not come up";
    EXPECT_EQ(readFile(saved_), working);
    const std::vector<QString> expected =
        c.openedFirst ? std::vector<QString>{other_, saved_} : std::vector<QString>{saved_};
    EXPECT_EQ(main().recentFiles(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SaveQuestionRecent,
    ::testing::Values(Case{"NewLoanCalculation", Command::NewLoanCalculation, false},
                      Case{"Open", Command::Open, true},
                      Case{"ClosingSequence", Command::ClosingSequence, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
