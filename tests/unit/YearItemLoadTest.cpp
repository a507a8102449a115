// What the yearly window shows when it loads: the year's rows and totals, the year bar, the
// payoff note and the menu items it switches.

#include "YearItemTestSupport.h"

namespace korvel::yeartest {
namespace {

class YearItemLoad : public YearFixture {};

// Year 5 starts at payment 12 × 4 + 1 = 49 and ends at 60. Payment m falls m months after January
// 1997, which puts payment 49 in February 2001.
TEST_F(YearItemLoad, MiddleYearOfAThirtyYearLoanFillsTwelveRows) {
    calculate();
    openYear(5);
    YearItem& y = shown();
    EXPECT_EQ(y.Caption, "Year  5");
    EXPECT_EQ(y.YearBar.text, "Year  5 --- Your Loan Will Be Paid Off In Year 30 (Jan. 2027)");
    EXPECT_EQ(y.n1(0).text, " 49");
    EXPECT_EQ(y.n1(11).text, " 60");
    EXPECT_EQ(y.d1(0).text, "2/15/2001");
    EXPECT_EQ(y.d1(11).text, "1/15/2002");
    // Payment 49 of the schedule: interest 599.1289, principal 100.0856, balance 95760.5365.
    EXPECT_EQ(y.t1(0).text, "$599.13");
    EXPECT_EQ(y.p1(0).text, "$100.09");
    EXPECT_EQ(y.r1(0).text, "$95,760.54");
    EXPECT_EQ(y.e1(0).text, "$0.00");
    // Balance after payment 60 is 94617.4372.
    EXPECT_EQ(y.r1(11).text, "$94,617.44");
    EXPECT_EQ(y.RPrinciple.text, y.r1(11).text);
    // Every row pays 699.2145 and no extra: the year pays 12 × 699.2145 = 8390.574.
    EXPECT_EQ(y.TPay.text, "$8,390.57");
    EXPECT_EQ(y.TotalExtraPaid.text, "$0.00");
    EXPECT_EQ(y.IRate.text, "7.5");
    EXPECT_EQ(y.MPay.text, "$699.21");
    EXPECT_EQ(y.focus(), &y.IRate);
    EXPECT_EQ(main().MousePointer(), Form::Pointer::Default);
}

TEST_F(YearItemLoad, YearOneRightAfterACalculation) {
    calculate();
    openYear(1);
    YearItem& y = shown();
    EXPECT_EQ(y.n1(0).text, " 1");
    EXPECT_EQ(y.n1(11).text, " 12");
    EXPECT_EQ(y.d1(0).text, "2/15/1997");
    EXPECT_EQ(y.t1(0).text, "$625.00");  // 100000 × 7.5 / 1200
    EXPECT_EQ(y.IRate.text, "7.5");
    EXPECT_EQ(y.MPay.text, "$699.21");
}

TEST_F(YearItemLoad, LastYearWithSevenPaymentsLeavesTheRestEmpty) {
    // The last argument makes the term 19 months, not years, so year 2 holds payments 13 to 19:
    // rows 0 to 6 of the twelve.
    calculate({"100000", "7.5", "19", "1/15/1997", false});
    openYear(2);
    YearItem& y = shown();
    EXPECT_EQ(y.n1(0).text, " 13");
    EXPECT_EQ(y.n1(6).text, " 19");
    // The last balance is -0.0001: no negative zero.
    EXPECT_EQ(y.r1(6).text, "$0.00");
    for (int i = 7; i < YearItem::kRows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(y.n1(i).text, "");
        EXPECT_EQ(y.r1(i).text, "");
        // The extra-payment box of a row without a payment holds a bare 0, unlike the "$0.00" of a
        // row that has one.
        EXPECT_EQ(y.e1(i).text, "0");
    }
    // The year's closing balance is that of its last filled row, not of the empty row 11.
    EXPECT_EQ(y.RPrinciple.text, "$0.00");
    EXPECT_EQ(y.YearBar.text, "Year  2 --- Your Loan Will Be Paid Off In Year 2 (Aug. 1998)");
}

TEST_F(YearItemLoad, YearAfterThePayoffNamesTheLastYear) {
    calculate();
    cutWorkFileAfter(270);  // the loan now ends in year 23
    // Year 25 would begin after 12 × 24 = 288 payments, more than the 270 rows left, so it has no
    // row to show.
    openYear(25);
    YearItem& y = shown();
    EXPECT_EQ(y.YearBar.text, "Your Loan Has Been Paid in Year  23");
    EXPECT_EQ(y.Caption, y.YearBar.text);
    for (Control* c : {&y.IRate, &y.MPay, &y.TotalInterestPaid, &y.TotalPrinciplePaid,
                       &y.TotalExtraPaid, &y.TPay, &y.RPrinciple, &y.n1(0)}) {
        SCOPED_TRACE(c->name().toStdString());
        EXPECT_EQ(c->text, "");
    }
    // The whole-loan interest does not depend on the year having rows, so it is still filled in.
    EXPECT_FALSE(y.EntireInterest.text.isEmpty());
    EXPECT_EQ(main().MousePointer(), Form::Pointer::Default);
}

TEST_F(YearItemLoad, PayoffNoteNamesTheLastRowsYearAndMonth) {
    calculate();
    cutWorkFileAfter(290);  // payment 290 falls in loan year 25, on 15 March 2021
    // Year 3 is opened so that the note has to come from the end of the file, well past the rows
    // shown.
    openYear(3);
    EXPECT_EQ(shown().YearBar.text,
              "Year  3 --- Your Loan Will Be Paid Off In Year 25 (Mar. 2021)");
}

TEST_F(YearItemLoad, MenuItemsWhileShownAndAfterClose) {
    calculate();
    // Checked first, because the later check that Undo is off would prove nothing if the
    // calculation had not turned it on.
    ASSERT_TRUE(main().Undo.enabled);
    openYear(2);
    EXPECT_FALSE(main().NewLoanCalculation.enabled);
    EXPECT_FALSE(main().Undo.enabled);
    EXPECT_FALSE(main().UndoUpdate.enabled);
    click(shown().Command3);
    EXPECT_EQ(yearItem(), nullptr);
    EXPECT_TRUE(main().NewLoanCalculation.enabled);
    // Closing gives back the calculation but not Undo, which stays off once a year has been shown.
    EXPECT_FALSE(main().Undo.enabled);
}

TEST_F(YearItemLoad, TabOrderAndNoTitleBar) {
    calculate();
    openYear(1);
    YearItem& y = shown();
    std::vector<QString> order;
    for (Control* c : y.tabOrder())
        order.push_back(c->qualifiedName());
    // Only what can be typed into or pressed takes part: the rate, the payment, the twelve extra
    // payments, then the three buttons. The other boxes of a row are skipped.
    std::vector<QString> expected = {"IRate", "MPay"};
    for (int i = 0; i < YearItem::kRows; ++i)
        expected.push_back(QStringLiteral("e1(%1)").arg(i));
    expected.insert(expected.end(), {"Command2", "Command3", "NewMP"});
    EXPECT_EQ(order, expected);
    // NewMP is last in the order, so the next step has to wrap round to the first box.
    y.setFocus(&y.NewMP);
    y.focusNext();
    EXPECT_EQ(y.focus(), &y.IRate);
    EXPECT_FALSE(y.hasTitleBar());
    EXPECT_EQ(y.defaultButton(), nullptr);
}

TEST_F(YearItemLoad, BackupFromAnEarlierRunDoesNotEnableUndoUpdate) {
    calculate();
    write(file("workfile.bk1"), read(file("workfile.dat")));
    // A new program on the same folder stands for a later run: it finds the working file and a
    // backup it did not make itself.
    start();
    // Switched on by hand, so that finding it off afterwards shows that opening the year turned it
    // off.
    main().UndoUpdate.enabled = true;
    openYear(1);
    EXPECT_FALSE(main().UndoUpdate.enabled);
}

TEST_F(YearItemLoad, NoWorkingFileShowsNothing) {
    calculate();
    // The year button stays enabled without the file, so the load itself has to give up, and still
    // put the mouse pointer back.
    QFile::remove(file("workfile.dat"));
    openYear(3);
    EXPECT_EQ(yearItem(), nullptr);
    EXPECT_EQ(main().MousePointer(), Form::Pointer::Default);
}

TEST_F(YearItemLoad, OpeningAnotherYearReplacesTheWindow) {
    calculate();
    openYear(2);
    // Typed but never stored by an Update, so reading the year again must drop it.
    shown().e1(0).text = "500";
    openYear(2);
    EXPECT_EQ(shown().e1(0).text, "$0.00");
    // The main window and one yearly window; an earlier one left loaded would make three.
    EXPECT_EQ(program_->loadedForms().size(), 2u);
}

// Interest saved: the plain schedule without extra payments against the file.
struct SavedCase {
    const char* name;
    int year;
    const char* rate;  // typed into IRate before Update ("" leaves it)
    // Whether NewMP is pressed between typing the rate and the Update; looked at only when a rate
    // is given.
    bool calculateFirst;
    const char* extra;  // typed into e1(0) ("" leaves it)
    const char* saved;
};

class InterestSaved : public YearFixture, public ::testing::WithParamInterface<SavedCase> {};

// Without a saving the box reads "$ 0.00", with a space that amounts written as currency do not
// have. A lower rate alone counts as no saving: going from 7.5 to 6 in year 3 still gives "$
// 0.00", and only the extra payment of 5000 brings a figure.
TEST_P(InterestSaved, ShowsTheSavingOnlyAboveHalfACent) {
    const SavedCase& c = GetParam();
    calculate();
    openYear(c.year);
    // Tests the first character, so an empty text skips the rate. The window is fetched again
    // through shown() at each step, so no reference outlives a click that may replace it.
    if (*c.rate) {
        shown().IRate.text = c.rate;
        if (c.calculateFirst) click(shown().NewMP);
        // Typed after NewMP and before the Update, which is the click that stores it.
        if (*c.extra) shown().e1(0).text = c.extra;
        click(shown().Command2);
    } else if (*c.extra) {
        shown().e1(0).text = c.extra;
        click(shown().Command2);
    }
    EXPECT_EQ(shown().EntirePayment.text, c.saved);
}

// Figures worked out by tests/scenarios/update_reference.py from the files the updates write.
INSTANTIATE_TEST_SUITE_P(
    Loans, InterestSaved,
    ::testing::Values(SavedCase{"FixedRateNoExtra", 5, "", false, "", "$ 0.00"},
                      SavedCase{"TenThousandInPayment49", 5, "", false, "10000", "$44,179.68"},
                      SavedCase{"RateSixFromYear3", 3, "6", true, "", "$ 0.00"},
                      SavedCase{"RateSixAndExtraInYear3", 3, "6", true, "5000", "$5,678.65"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YearItemLoad, WholeLoanFiguresOfTheFreshLoan) {
    calculate();
    openYear(10);
    // 360 × 699.2145 = 251717.22 paid; the principal paid is 100000 − 0.0098 (the last balance).
    EXPECT_EQ(shown().EntireInterest.text, "$151,717.23");
    // Interest plus the full amount, not the sum of the payments: 151717.2298 + 100000 =
    // 251717.2298, which shows as .23 where the payments alone come to .22.
    EXPECT_EQ(shown().EntirePayment1.text, "$251,717.23");
}

}  // namespace
}  // namespace korvel::yeartest
