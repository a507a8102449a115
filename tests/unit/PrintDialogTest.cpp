// The print dialog: its year lists, its controls when it opens, and what each button does.

#include "LoanFilesTestSupport.h"
#include "platform/PrinterText.h"
#include "printing/frmPrint.h"
#include "tests/support/KeptPrinting.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Tests printYearLists by itself, then frmPrint inside a running Program. The dialog tests call
// startWithPrinter first, enter a loan with newLoan where one is needed, and open the dialog
// through the main window's Print control. Reports end up as text in printing_.jobs and message
// boxes in dialogs_.messages, and the tests read both after pressing a button. numbersFrom builds
// the expected year lists with both ends included, so 1997 to 1999 gives three entries.
QStringList numbersFrom(int first, int last) {
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << QString::number(i);
    return list;
}

// Locale and today are passed in, so the result does not depend on the machine or the day. Today
// matters to the two-digit year, which must come out as 1997 when read in 2026.
TEST(PrintYearLists, FollowTheTermAndTheStartingDate) {
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QDate today(2026, 12, 30);
    struct Case {
        const char* name;
        QString term, unit, start;
        QStringList calendar, anniversary;
    };
    // Months round up to loan years, while a fractional number of years loses its fraction: 100
    // months are 8.33 years and list 1 to 9, but 2.5 years list 1 to 2. The calendar list runs
    // from the starting year to that year plus the loan years, so 1997 with 9 loan years ends at
    // 2006. Text that gives no term or no date empties both lists.
    const Case cases[] = {
        {"30 years from 15 March 1997", "30", "Years", "3/15/1997", numbersFrom(1997, 2027),
         numbersFrom(1, 30)},
        {"100 months are 9 loan years", "100", "Months", "3/15/1997", numbersFrom(1997, 2006),
         numbersFrom(1, 9)},
        {"12 months are one loan year", "12", "Months", "1/1/2000", numbersFrom(2000, 2001),
         numbersFrom(1, 1)},
        {"a fractional term gives its whole years", "2.5", "Years", "6/1/2001",
         numbersFrom(2001, 2003), numbersFrom(1, 2)},
        {"a December start lists its starting year", "2", "Years", "12/1/1997",
         numbersFrom(1997, 1999), numbersFrom(1, 2)},
        {"a two-digit year follows the clock's window", "1", "Years", "3/15/97",
         numbersFrom(1997, 1998), numbersFrom(1, 1)},
        {"no term", "", "Years", "3/15/1997", {}, {}},
        {"no date", "30", "Years", "MM/DD/YY", {}, {}},
        {"a term that is no number", "thirty", "Years", "3/15/1997", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintYearLists lists = printYearLists(c.term, c.unit, c.start, locale, today);
        EXPECT_EQ(lists.calendarYears, c.calendar);
        EXPECT_EQ(lists.anniversaryYears, c.anniversary);
    }
}

TEST(PrintYearLists, AnEnormousTermStopsAtTheLongestPossibleSchedule) {
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    // A billion years must not become a billion entries. The calendar list is one longer than the
    // anniversary list, because it also holds the starting year.
    const PrintYearLists lists =
        printYearLists("1e9", "Years", "1/1/2000", locale, QDate(2026, 1, 1));
    EXPECT_EQ(lists.anniversaryYears.size(), 2731);
    EXPECT_EQ(lists.calendarYears.size(), 2732);
}

class PrintDialog : public testing::ProgramFixture {
protected:
    // Replaces program_ with one that prints to printing_. It has to run before newLoan and
    // openDialog, which work on the current program_, and dialogs_ must be pointed at the new
    // program before that starts.
    void startWithPrinter() {
        program_ = std::make_unique<Program>(
            Services{fs_, dialogs_, clock_, QLocale::system(), &printing_}, folder_);
        dialogs_.program = program_.get();
        program_->start();
    }

    // The reference is for use while the dialog is loaded. After a button has closed it, ask
    // dialogLoaded() or open it again.
    frmPrint& openDialog() {
        main().Print.onClick();
        frmPrint* dialog = program_->window<frmPrint>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    bool dialogLoaded() const { return program_->loadedForm(frmPrint::kName) != nullptr; }

    testing::KeptPrinting printing_;
};

TEST_F(PrintDialog, OpensWithItsCaptionsFocusOnCancelAndTheYearsOfTheLoan) {
    startWithPrinter();
    newLoan("100000", "30", "3/15/1997");
    frmPrint& dialog = openDialog();
    EXPECT_EQ(dialog.Caption, QStringLiteral("Print Loan Amortization Table"));
    EXPECT_EQ(dialog.Command1.text, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.Command5.text, QStringLiteral("Print A Specific Aniversary Year"));
    EXPECT_EQ(dialog.focus(), &dialog.Command1);
    // Each year box follows the button that uses it: CAYear comes after Command5, which prints an
    // anniversary year, and CYear after Command4, which prints a calendar year.
    std::vector<QString> order;
    for (Control* c : dialog.tabOrder())
        order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<QString>{"Command1", "Command2", "Command3", "Command5", "CAYear",
                                           "Command4", "CYear"}));
    EXPECT_EQ(dialog.CYear.text, QStringLiteral("1998"));  // the clock's year
    EXPECT_EQ(dialog.CAYear.text, QStringLiteral("1"));
    // A 30-year loan from March 1997 has payments in 31 calendar years, 1997 to 2027, but only 30
    // loan years.
    EXPECT_EQ(dialog.CYear.list, numbersFrom(1997, 2027));
    EXPECT_EQ(dialog.CAYear.list, numbersFrom(1, 30));
    EXPECT_FALSE(dialog.isModal());
}

TEST_F(PrintDialog, WithoutALoanItOpensWithEmptyLists) {
    startWithPrinter();
    frmPrint& dialog = openDialog();
    EXPECT_TRUE(dialog.CYear.list.isEmpty());
    EXPECT_TRUE(dialog.CAYear.list.isEmpty());
    // The year comes from the clock and not from the list, so it is filled in even when there is
    // nothing to choose from.
    EXPECT_EQ(dialog.CYear.text, QStringLiteral("1998"));
    // The entire-loan layouts still print what the working file holds: nothing.
    dialog.Command2.onClick();
    // Stops the test here if there is no job, since the next line reads the first one.
    ASSERT_EQ(printing_.jobs.size(), 1u);
    EXPECT_NE(printing_.jobs[0].find("Total Interest Payment:  $0.00"), std::string::npos);
    EXPECT_FALSE(dialogLoaded());
}

TEST_F(PrintDialog, EachButtonPrintsUnderTheHourglassThenCloses) {
    startWithPrinter();
    newLoan("10000", "2", "1/15/1997");
    struct Case {
        const char* name;
        Control frmPrint::*button;
        const char* expected;  // a text only that layout prints
    };
    // The year boxes keep their opening values. The clock's 1998 lies inside a two-year loan from
    // January 1997, and the anniversary box starts at 1, which gives the last two texts.
    const Case cases[] = {
        {"anniversary", &frmPrint::Command2, "Based on Anniversary Year"},
        {"calendar", &frmPrint::Command3, "Based on Calendar Year"},
        {"one calendar year", &frmPrint::Command4, "Year 1998"},
        {"one anniversary year", &frmPrint::Command5, "Year No. 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every button closes the dialog, so each pass needs a new one.
        frmPrint& dialog = openDialog();
        Form::Pointer during = Form::Pointer::Default;
        // The pointer is sampled as the job begins, because the dialog is gone once the click
        // returns.
        printing_.onBegin = [&dialog, &during] { during = dialog.MousePointer(); };
        (dialog.*c.button).onClick();
        EXPECT_EQ(during, Form::Pointer::Hourglass);
        EXPECT_FALSE(dialogLoaded());
        ASSERT_FALSE(printing_.jobs.empty());
        EXPECT_NE(printing_.jobs.back().find(c.expected), std::string::npos);
        // The callback refers to locals of this pass and must not outlive them.
        printing_.onBegin = nullptr;
    }
    // A job that simply prints raises no message box.
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(PrintDialog, CancelClosesWithoutPrinting) {
    startWithPrinter();
    openDialog().Command1.onClick();
    EXPECT_FALSE(dialogLoaded());
    EXPECT_TRUE(printing_.jobs.empty());
}

TEST_F(PrintDialog, ReportThatWentToAFileSaysWhere) {
    startWithPrinter();
    // A file name in the outcome is what makes the dialog report where the pages went.
    printing_.outcome.savedAs = "/home/user/Documents/korvel-report-2.pdf";
    openDialog().Command2.onClick();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].title, QStringLiteral("Korvel"));
    EXPECT_EQ(
        dialogs_.messages[0].text,
        QStringLiteral("The report was saved as '/home/user/Documents/korvel-report-2.pdf'."));
    EXPECT_EQ(dialogs_.messages[0].icon, MessageIcon::None);
    EXPECT_FALSE(dialogLoaded());
}

TEST_F(PrintDialog, ReportThatCouldNotBePrintedSaysWhy) {
    startWithPrinter();
    // The reason given here must reach the user unchanged behind the fixed opening words. The
    // dialog closes on failure too, unlike the preview window, which stays open.
    printing_.outcome = PrintResult::failure("No space left on device");
    openDialog().Command3.onClick();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text,
              QStringLiteral("Korvel could not print the report: No space left on device"));
    EXPECT_EQ(dialogs_.messages[0].buttons, MessageButtons::OK);
    EXPECT_FALSE(dialogLoaded());
}

TEST_F(PrintDialog, ListsAreThoseOfTheMomentItOpened) {
    startWithPrinter();
    newLoan("10000", "2", "1/15/1997");
    frmPrint& dialog = openDialog();
    // Changes the term from 2 to 5 years behind the open dialog. Its list must stay at 1 to 2, and
    // only the dialog opened after Cancel shows 1 to 5.
    main().YM.text = "5";
    EXPECT_EQ(dialog.CAYear.list, numbersFrom(1, 2));
    dialog.Command1.onClick();
    EXPECT_EQ(openDialog().CAYear.list, numbersFrom(1, 5));
}

}  // namespace
}  // namespace korvel
