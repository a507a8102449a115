// Which loan year the year buttons, This-Year and a click below the buttons open, and what the
// yearly window finds handed over.

#include "YearItemTestSupport.h"

namespace korvel::yeartest {
namespace {

class YearNavigation : public YearFixture {};

// A loan from 15 January 1997: payment m falls in the m-th month after January 1997.
struct ThisYearCase {
    const char* name;
    QDate today;
    const char* firstPayment;  // n1(0), or nullptr when nothing is shown
};

class ThisYear : public YearFixture, public ::testing::WithParamInterface<ThisYearCase> {};

TEST_P(ThisYear, OpensTheLoanYearOfTheCurrentMonth) {
    const ThisYearCase& c = GetParam();
    calculate();
    clock_.day = c.today;
    for (bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "This-Year" : "click below the buttons");
        openYear(7);
        if (menu) {
            click(main().CurrentYear);
        } else {
            main().clickForm();
        }
        if (c.firstPayment) {
            ASSERT_NE(yearItem(), nullptr);
            EXPECT_EQ(shown().n1(0).text, c.firstPayment);
        } else {
            // A window that was open is closed all the same, and no year is shown any more.
            EXPECT_EQ(yearItem(), nullptr);
            EXPECT_TRUE(main().NewLoanCalculation.enabled);
        }
        EXPECT_EQ(main().MousePointer(), Form::Pointer::Default);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ThisYear,
    ::testing::Values(ThisYearCase{"TwelveMonthsOnIsStillYear1", {1998, 1, 3}, " 1"},
                      ThisYearCase{"ThirteenMonthsOnIsYear2", {1998, 2, 3}, " 13"},
                      ThisYearCase{"LastDayOfYear2Month", {1999, 1, 31}, " 13"},
                      ThisYearCase{"FirstMonthOfYear3", {1999, 2, 1}, " 25"},
                      ThisYearCase{"StartingMonth", {1997, 1, 31}, nullptr},
                      ThisYearCase{"BeforeTheStart", {1996, 11, 15}, nullptr},
                      ThisYearCase{"Month360IsYear30", {2027, 1, 15}, " 349"},
                      ThisYearCase{"Month373IsBeyond", {2028, 2, 1}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YearNavigation, ThreeHundredSixtyOneMonthsOnReadsToTheEnd) {
    calculate();
    clock_.day = QDate(2027, 2, 1);  // Skip is 360: past the last of 360 rows
    click(main().CurrentYear);
    EXPECT_EQ(shown().YearBar.text, "Your Loan Has Been Paid in Year  30");
}

TEST_F(YearNavigation, EachButtonStartsAtItsYearsFirstPayment) {
    calculate();
    for (int k : {1, 2, 3, 17, 30}) {
        SCOPED_TRACE(k);
        openYear(k);
        EXPECT_EQ(shown().n1(0).text, " " + QString::number(12 * (k - 1) + 1));
        EXPECT_EQ(shown().Caption, "Year  " + QString::number(k));
    }
}

TEST_F(YearNavigation, RateOfTheLastRowSkippedIsHandedOver) {
    calculate();
    cutWorkFileAfter(20);
    // Rows of year 2 carry another rate; year 3 has no rows left and shows the rate handed over.
    QByteArray text = read(file("workfile.dat"));
    text.replace(",7.5,699.2145,", ",8.25,699.2145,");
    write(file("workfile.dat"), text);
    openYear(3);
    // The payoff view empties the rate box, but the shared rate is the one of payment 20.
    EXPECT_EQ(shown().IRate.text, "");
    EXPECT_EQ(program_->state().CurrentRate, 8.25f);
}

TEST_F(YearNavigation, FortyYearLoanOpensYearThirty) {
    calculate({"100000", "7.5", "40", "1/15/1997", true});
    openYear(30);
    EXPECT_EQ(shown().n1(0).text, " 349");
    EXPECT_EQ(shown().YearBar.text,
              "Year  30 --- Your Loan Will Be Paid Off In Year 40 (Jan. 2037)");
}

TEST_F(YearNavigation, ThisYearWithoutAWorkingFileShowsNothing) {
    calculate();
    openYear(2);
    QFile::remove(file("workfile.dat"));
    click(main().CurrentYear);
    EXPECT_EQ(yearItem(), nullptr);
    EXPECT_EQ(main().MousePointer(), Form::Pointer::Default);
    EXPECT_TRUE(main().NewLoanCalculation.enabled);
}

}  // namespace
}  // namespace korvel::yeartest
