// Undo New Loan Calculation and Undo Update: the backup put back by a rename that keeps its time,
// the main window's inputs restored, the same year shown again, each backup consumed.

#include "YearItemTestSupport.h"

namespace korvel::yeartest {
namespace {

class Undo : public YearFixture {};

TEST_F(Undo, NewLoanCalculationPutsTheFirstLoanBack) {
    main().LoanName.text = "first";
    calculate({"25000.125", "6.25", "18", "3/31/1998", false});
    const QByteArray first = read(file("workfile.dat"));
    const FileSystem::Time firstTime = timeOf(file("workfile.dat"));
    main().LoanName.text = "second";
    calculate({"100000", "7.5", "30", "1/15/1997", true});
    ASSERT_EQ(timeOf(file("workfile.bak")), firstTime);

    click(main().Undo);
    EXPECT_EQ(read(file("workfile.dat")), first);
    EXPECT_EQ(timeOf(file("workfile.dat")), firstTime);
    EXPECT_FALSE(QFile::exists(file("workfile.bak")));
    MDIForm1& m = main();
    EXPECT_EQ(m.LoanName.text, "first");
    EXPECT_EQ(m.p.text, "25000.125");
    EXPECT_EQ(m.r.text, "6.25");
    EXPECT_EQ(m.YM.text, "18");
    EXPECT_EQ(m.d.text, "3/31/1998");
    EXPECT_TRUE(m.OptionMonth.selected);
    EXPECT_FALSE(m.OptionYear.selected);
    EXPECT_EQ(m.YearOrMonth.text, "Months");
    EXPECT_EQ(program_->state().LoanMonths, 18);
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(m.YearButton(k).enabled, k <= 2) << k;
    // Its backup is gone: a second undo is not offered.
    EXPECT_FALSE(m.Undo.enabled);
    // A new calculation offers it again.
    calculate();
    EXPECT_TRUE(m.Undo.enabled);
}

TEST_F(Undo, BackupRemovedByHandChangesNothing) {
    calculate({"100000", "7.5", "2.5", "1/15/1997", true});
    calculate({"50000", "6", "10", "6/1/2000", true});
    QFile::remove(file("workfile.bak"));
    const QByteArray work = read(file("workfile.dat"));
    click(main().Undo);
    EXPECT_EQ(read(file("workfile.dat")), work);
    EXPECT_EQ(main().p.text, "50000");
    EXPECT_EQ(main().YM.text, "10");
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(main().YearButton(k).enabled, k <= 10) << k;
}

TEST_F(Undo, PreviousLoanWithATermOfZeroEnablesNoYearButton) {
    calculate({"100000", "7.5", "0", "1/15/1997", true});
    calculate();
    click(main().Undo);
    EXPECT_EQ(main().YM.text, "0");
    for (int k = 1; k <= 30; ++k)
        EXPECT_FALSE(main().YearButton(k).enabled) << k;
}

TEST_F(Undo, UpdateRestoresTheScheduleAndShowsTheSameYear) {
    for (int year : {1, 5}) {
        SCOPED_TRACE(year);
        calculate();
        const QByteArray before = read(file("workfile.dat"));
        openYear(year);
        shown().e1(0).text = "1000";
        click(shown().Command2);
        const FileSystem::Time backupTime = timeOf(file("workfile.bk1"));
        click(main().UndoUpdate);
        EXPECT_EQ(read(file("workfile.dat")), before);
        EXPECT_EQ(timeOf(file("workfile.dat")), backupTime);
        EXPECT_FALSE(QFile::exists(file("workfile.bk1")));
        EXPECT_EQ(shown().n1(0).text, " " + QString::number(12 * (year - 1) + 1));
        EXPECT_EQ(shown().TotalExtraPaid.text, "$0.00");
        // Loading the window found the backup gone.
        EXPECT_FALSE(main().UndoUpdate.enabled);
        click(shown().Command3);
    }
}

TEST_F(Undo, UpdateWithoutItsBackupDoesNothing) {
    calculate();
    openYear(4);
    click(shown().Command2);
    QFile::remove(file("workfile.bk1"));
    const QByteArray work = read(file("workfile.dat"));
    YearItem* before = yearItem();
    click(main().UndoUpdate);
    EXPECT_EQ(read(file("workfile.dat")), work);
    EXPECT_EQ(yearItem(), before);
    EXPECT_EQ(shown().MousePointer(), Form::Pointer::Default);
}

TEST_F(Undo, UpdateAfterTheWindowWasClosedOpensYearOne) {
    calculate();
    const QByteArray before = read(file("workfile.dat"));
    openYear(6);
    shown().e1(0).text = "1000";
    click(shown().Command2);
    click(shown().Command3);
    click(main().UndoUpdate);
    EXPECT_EQ(read(file("workfile.dat")), before);
    EXPECT_EQ(shown().n1(0).text, " 1");
}

// Undo Update belongs to the loan it was made for: a new loan, calculated or opened, takes the
// backup of the one it replaced with it, so nothing of the old loan comes back over the new.
TEST_F(Undo, UpdateNeverPutsBackTheLoanBefore) {
    struct Row {
        const char* name;
        bool open;  // else a New Loan Calculation
    } rows[] = {{"after a New Loan Calculation", false}, {"after an Open", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calculate({"50000", "6", "10", "6/1/2000", true});
        const QString loanB = file("b.dat");
        QFile::remove(loanB);
        ASSERT_TRUE(QFile::copy(file("workfile.dat"), loanB));
        calculate();  // loan A
        openYear(2);
        shown().e1(0).text = "1000";
        click(shown().Command2);
        ASSERT_TRUE(QFile::exists(file("workfile.bk1")));
        click(shown().Command3);
        if (row.open) {
            dialogs_.choices = {loanB};
            click(main().Open);
        } else {
            calculate({"50000", "6", "10", "6/1/2000", true});
        }
        const QByteArray loanBFile = read(file("workfile.dat"));
        EXPECT_FALSE(QFile::exists(file("workfile.bk1")));
        openYear(1);
        EXPECT_FALSE(main().UndoUpdate.enabled);
        main().UndoUpdate.onClick();
        EXPECT_EQ(read(file("workfile.dat")), loanBFile);
        EXPECT_EQ(main().p.text, "50000");
        click(shown().Command3);
    }
}

// From a window past the payoff, which shows no payment, the year it was opened for is shown
// again from the restored schedule, with its rows.
TEST_F(Undo, UpdateFromAYearPastThePayoffShowsThatYearAgain) {
    calculate();
    openYear(10);
    shown().e1(0).text = "200000";
    click(shown().Command2);
    openYear(12);
    ASSERT_EQ(shown().n1(0).text, "");
    click(main().UndoUpdate);
    EXPECT_EQ(shown().n1(0).text, " 133");
}

// New Loan Calculation is offered exactly while no yearly window is shown, whichever command took
// the window away.
TEST_F(Undo, NewLoanCalculationReturnsWithTheYearlyWindowGone) {
    calculate();
    const QString loan = file("a.dat");
    ASSERT_TRUE(QFile::copy(file("workfile.dat"), loan));
    openYear(3);
    EXPECT_FALSE(main().NewLoanCalculation.enabled);
    dialogs_.choices = {loan};
    click(main().Open);
    EXPECT_EQ(yearItem(), nullptr);
    EXPECT_TRUE(main().NewLoanCalculation.enabled);

    openYear(3);
    click(main().clear);
    EXPECT_TRUE(main().NewLoanCalculation.enabled);

    openYear(3);
    click(shown().Command2);  // Update shows the year again: still not offered
    EXPECT_FALSE(main().NewLoanCalculation.enabled);
    click(main().UndoUpdate);
    EXPECT_FALSE(main().NewLoanCalculation.enabled);
    click(shown().Command3);
    EXPECT_TRUE(main().NewLoanCalculation.enabled);
}

}  // namespace
}  // namespace korvel::yeartest
