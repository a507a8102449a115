// The one-line answer above the comparison's table: one sentence per scenario, in the form of its
// outcome, made from the figures its column's cells show.

#include "tests/support/NewLoanTexts.h"
#include "whatif/ComparisonSummary.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Built once on first use and returned by reference to that single object. The expected texts
// depend on it: the dollar sign, the comma between thousands and the English month names would
// differ in another locale, so the tests pass it explicitly instead of relying on the default of
// the machine.
const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

TEST(ComparisonSummary, TheAnswersOfThePublishedLoan) {
    // The trailing true makes "30" a term in years, so the loan started on 1/15/2025 runs 360
    // months to January 2055. The expected dates count back from there: 8 years 2 months is 98
    // months, which gives November 2046, and 5 years 11 months is 71, which gives February 2049.
    const NewLoanResult loan = computeNewLoan({"", "200000", "6.5", "30", "1/15/2025", true},
                                              LoanValues(), enUS(), QDate(2025, 1, 1));
    const Comparison comparison =
        compareScenarios(loan.file,
                         {{Scenario::Kind::ExtraMonthly, Currency::fromUnits(200), 0, 25},
                          {Scenario::Kind::LumpSum, Currency::fromUnits(10000), 0, 60},
                          {Scenario::Kind::Refinance, Currency(), 9.0f, 2, "9"},
                          {Scenario::Kind::Biweekly, Currency(), 0, 1}},
                         enUS());
    // Four sentences for five columns: column 0 is the working loan, the baseline, and gets none.
    // The rest follow the order of the scenarios above.
    const std::vector<QString> expected{
        "Paying $200.00 more a month from payment 25 saves $76,990.14 of interest and ends the "
        "loan 8 years 2 months sooner (Nov. 2046).",
        "Paying $10,000.00 at payment 60 saves $35,889.37 of interest and ends the loan 3 years "
        "sooner (Jan. 2052).",
        "Refinancing at 9% from payment 2 costs $123,687.29 more interest and ends the loan in the "
        "same month (Jan. 2055).",
        "Paying half the payment every 14 days saves $58,747.86 of interest and ends the loan 5 "
        "years 11 months sooner (Feb. 2049).",
    };
    EXPECT_EQ(comparisonSummary(comparison, enUS()), expected);
    // The same figures as the cells.
    const ComparisonTable table = comparisonTable(comparison, enUS());
    // Cell 0 of a row belongs to the working loan, so cell 1 is the first scenario, the one
    // expected[0] describes. The cell's text has to occur in the sentence character for character,
    // so a change of rounding or wording on one side alone fails here.
    EXPECT_TRUE(expected[0].contains(table.rows[5].cells[1]));
    EXPECT_TRUE(expected[0].contains(table.rows[6].cells[1]));
}

// A column set up with the figures of each outcome.
struct FormCase {
    // The fields are set by hand and need not describe one consistent loan, since what is tested
    // is the choice of words and not the calculation.
    const char* name;
    // False outranks the other fields: the sentence then says no more than that the scenario
    // cannot be computed.
    bool computable;
    // False drops the savings too: the "not paid off" case carries $5 saved, yet its sentence
    // mentions no interest.
    bool paidOff;
    // Negative means the scenario costs more, and the sentence shows the amount without its sign.
    // Raw units are ten-thousandths of a dollar, so raw -12345678 is -1,234.5678 and reads "costs
    // $1,234.57 more".
    std::optional<Currency> saved;
    // Positive is sooner, negative later, zero the same month; 13 reads "1 year 1 month" and -14
    // "1 year 2 months later". Empty beside a paid-off column means the working loan has no end to
    // compare with, so the sentence says "pays the loan off" instead.
    std::optional<int> monthsSaved;
    // Empty for an undated loan, which drops the month in parentheses. The expected text puts a
    // period after the short month name even for May.
    std::optional<QDate> payoff;
    // Reaches the sentence in one form: paid off, no months saved to state and no date, where "in
    // month 300" stands in for the date.
    std::optional<int> payoffMonth;
    const char* sentence;
};

const FormCase kForms[] = {
    {"saves, sooner", true, true, Currency::fromUnits(100), 13, QDate(2046, 5, 15), 260,
     "Paying $50.00 more a month from payment 7 saves $100.00 of interest and ends the loan 1 year "
     "1 month sooner (May. 2046)."},
    {"saves, sooner, undated", true, true, Currency::fromUnits(100), 1, std::nullopt, 359,
     "Paying $50.00 more a month from payment 7 saves $100.00 of interest and ends the loan 1 "
     "month sooner."},
    {"costs more, later", true, true, Currency::fromRaw(-12345678), -14, QDate(2056, 3, 15), 374,
     "Paying $50.00 more a month from payment 7 costs $1,234.57 more interest and ends the loan 1 "
     "year 2 months later (Mar. 2056)."},
    {"costs more, later, undated", true, true, Currency::fromUnits(-1), -2, std::nullopt, 362,
     "Paying $50.00 more a month from payment 7 costs $1.00 more interest and ends the loan 2 "
     "months later."},
    {"saves nothing, same month", true, true, Currency(), 0, QDate(2055, 1, 15), 360,
     "Paying $50.00 more a month from payment 7 saves $0.00 of interest and ends the loan in the "
     "same month (Jan. 2055)."},
    {"same month, undated", true, true, Currency(), 0, std::nullopt, 360,
     "Paying $50.00 more a month from payment 7 saves $0.00 of interest and ends the loan in the "
     "same month."},
    {"the working loan is not paid off", true, true, Currency::fromUnits(5), std::nullopt,
     QDate(2050, 2, 15), 300,
     "Paying $50.00 more a month from payment 7 saves $5.00 of interest and pays the loan off "
     "(Feb. 2050)."},
    {"the working loan is not paid off, undated", true, true, Currency::fromUnits(5), std::nullopt,
     std::nullopt, 300,
     "Paying $50.00 more a month from payment 7 saves $5.00 of interest and pays the loan off in "
     "month 300."},
    {"not paid off", true, false, Currency::fromUnits(5), std::nullopt, std::nullopt, std::nullopt,
     "Paying $50.00 more a month from payment 7 does not pay the loan off within its term."},
    {"cannot be computed", false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
     "Paying $50.00 more a month from payment 7 cannot be computed."},
};

TEST(ComparisonSummary, OneFormForEachOutcome) {
    for (const FormCase& c : kForms) {
        Comparison comparison;
        // An empty first column stands for the working loan. It is computable by default, and
        // without it the scenario's column would itself be taken as the baseline.
        comparison.columns.emplace_back();
        ComparisonColumn column;
        column.scenario = Scenario{Scenario::Kind::ExtraMonthly, Currency::fromUnits(50), 0, 7};
        column.computable = c.computable;
        column.paidOff = c.paidOff;
        column.interestSaved = c.saved;
        column.monthsSaved = c.monthsSaved;
        column.payoffDate = c.payoff;
        column.payoffMonth = c.payoffMonth;
        comparison.columns.push_back(column);
        EXPECT_EQ(comparisonSummary(comparison, enUS()),
                  std::vector<QString>{QString::fromUtf8(c.sentence)})
            << c.name;
    }
}

struct SubjectCase {
    Scenario scenario;
    const char* subject;
};

// The optional parts appear when they are set: lastPayment adds "to 60" to the range, and a fee
// adds its monthly amount, where raw 25000 is $2.50. The biweekly subjects name no starting
// payment, although the scenarios carry 1.
TEST(ComparisonSummary, EachKindIsTheSubjectOfItsSentence) {
    Scenario extraTo{Scenario::Kind::ExtraMonthly, Currency::fromUnits(200), 0, 1};
    extraTo.lastPayment = 60;
    Scenario planWithFee{Scenario::Kind::BiweeklyPlan, Currency(), 0, 1};
    planWithFee.fee = Currency::fromRaw(25000);
    const SubjectCase cases[] = {
        {extraTo, "Paying $200.00 more a month from payment 1 to 60"},
        {{Scenario::Kind::ExtraYearly, Currency::fromUnits(1000), 0, 12},
         "Paying $1,000.00 a year from payment 12"},
        {{Scenario::Kind::LumpSum, Currency::fromUnits(10000), 0, 60},
         "Paying $10,000.00 at payment 60"},
        {{Scenario::Kind::Recast, Currency::fromUnits(10000), 0, 60},
         "Paying $10,000.00 at payment 60 and recasting"},
        {{Scenario::Kind::Refinance, Currency(), 5.0f, 61}, "Refinancing at 5% from payment 61"},
        {{Scenario::Kind::Biweekly, Currency(), 0, 1}, "Paying half the payment every 14 days"},
        {{Scenario::Kind::BiweeklyPlan, Currency(), 0, 1},
         "Paying one twelfth of a payment more each month"},
        {planWithFee, "Paying one twelfth of a payment more each month for $2.50 a month"},
    };
    for (const SubjectCase& c : cases)
        EXPECT_EQ(scenarioSubject(c.scenario, enUS()), c.subject) << c.subject;
}

// A refinance with costs says where they are made up: the payment it breaks even at and its
// month, or that it never does; one without costs says nothing of them.
TEST(ComparisonSummary, ARefinanceWithCostsSaysWhereItBreaksEven) {
    struct Case {
        const char* name;
        Currency costs;
        // Empty means the costs are not made up, which reads "never breaks even".
        std::optional<int> breakEven;
        // The month of the break-even payment is counted from this date, with payment 1 one month
        // after it: 86 months after January 2025 is March 2032. Without a date the payment number
        // stands alone.
        std::optional<QDate> start;
        const char* added;
    } cases[] = {
        {"dated", Currency::fromRaw(58722200), 86, QDate(2025, 1, 15),
         " With $5,872.22 of costs it breaks even at payment 86 (Mar. 2032)."},
        {"undated", Currency::fromUnits(100), 61, std::nullopt,
         " With $100.00 of costs it breaks even at payment 61."},
        {"never", Currency::fromUnits(100), std::nullopt, QDate(2025, 1, 15),
         " With $100.00 of costs it never breaks even."},
        {"no costs", Currency(), 61, QDate(2025, 1, 15), ""},
    };
    for (const Case& c : cases) {
        Comparison comparison;
        comparison.start = c.start;
        comparison.columns.emplace_back();
        ComparisonColumn column;
        column.scenario = Scenario{Scenario::Kind::Refinance, Currency(), 5.0f, 61};
        // payoffDate stays unset, so the first sentence names no month even in the cases with a
        // start date; the start dates the break-even alone.
        column.paidOff = true;
        column.interestSaved = Currency::fromUnits(7);
        column.monthsSaved = 0;
        column.payoffMonth = 360;
        // Zero costs suppress the second sentence, even though the "no costs" case also sets a
        // break-even payment of 61.
        column.refinanceCosts = c.costs;
        column.breakEven = c.breakEven;
        comparison.columns.push_back(column);
        EXPECT_EQ(comparisonSummary(comparison, enUS()),
                  std::vector<QString>{"Refinancing at 5% from payment 61 saves $7.00 of interest "
                                       "and ends the loan in the same month." +
                                       QString::fromUtf8(c.added)})
            << c.name;
    }
}

TEST(ComparisonSummary, AWorkingLoanThatCannotBeComputedLeavesNoAnswer) {
    Comparison comparison;
    comparison.columns.emplace_back();
    // The scenario's own column stays computable and paid off, so the expected sentence can come
    // only from the state of the baseline: with no working loan to compare with, there is no
    // saving to state.
    comparison.columns.front().computable = false;
    ComparisonColumn column;
    column.scenario = Scenario{Scenario::Kind::Refinance, Currency(), 5.0f, 61};
    column.paidOff = true;
    comparison.columns.push_back(column);
    EXPECT_EQ(comparisonSummary(comparison, enUS()),
              std::vector<QString>{"Refinancing at 5% from payment 61 cannot be computed."});
}

TEST(ComparisonSummary, NoScenarioNoSentence) {
    Comparison comparison;
    comparison.columns.emplace_back();
    EXPECT_TRUE(comparisonSummary(comparison, enUS()).empty());
    // A default Comparison has no columns at all, not even the working loan's, so the summary has
    // to cope with an empty list before it looks at the first column.
    EXPECT_TRUE(comparisonSummary(Comparison(), enUS()).empty());
}

}  // namespace
}  // namespace korvel
