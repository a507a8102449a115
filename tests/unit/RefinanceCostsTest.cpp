// A refinance's closing costs, points and break-even payment against sums worked out by hand
// here, on loans whose figures can be written out: at 12 % a year the first month's interest on
// 1,200 is 12.00, and after each payment what has been paid plus the balance left is the amount
// plus the interest so far, so a refinance at 0 % breaks even once the costs paid in cash (or
// rolled into its balance) fall below the working loan's interest.

#include "numbers/DecimalNumber.h"
#include "tests/support/NewLoanTexts.h"
#include "whatif/Comparison.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace korvel {
namespace {

const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

Currency dollars(const char* text) {
    return Currency::fromDecimal(*DecimalNumber::parseRecord(QString::fromLatin1(text))).value();
}

QByteArray loanFile(const char* amount, const char* rate) {
    return computeNewLoan({"", amount, rate, "12", "1/15/2025", false}, LoanValues(), enUS(),
                          QDate(2025, 1, 1))
        .file;
}

Scenario refinance(const char* rate, int from, const char* costs, const char* points, bool rolled) {
    Scenario s;
    s.kind = Scenario::Kind::Refinance;
    s.rate = QString::fromLatin1(rate).toFloat();
    s.rateText = QString::fromLatin1(rate);
    s.payment = from;
    s.closingCosts = dollars(costs);
    s.points = dollars(points);
    s.rolled = rolled;
    return s;
}

struct CostsCase {
    const char* name;
    const char* amount;
    const char* loanRate;
    Scenario scenario;
    const char* costs;             // the closing costs and points together
    std::optional<int> breakEven;  // none: never
};

const CostsCase kCases[] = {
    // 11.99 in cash + 1,200 < 1,200 + 12.00 after payment 1.
    {"cash below the first interest", "1200", "12", refinance("0", 1, "11.99", "0", false), "11.99",
     1},
    // 12.00 in cash equals the first month's interest, which is not less; after payment 2 the
    // working loan has paid 1 % of what payment 1 left on top.
    {"cash equal to the first interest", "1200", "12", refinance("0", 1, "12", "0", false), "12",
     2},
    // 0.9995 % of 1,200 is 11.994: 11.99 to the cent.
    {"points rounded down", "1200", "12", refinance("0", 1, "0", "0.9995", false), "11.99", 1},
    // 0.9996 % of 1,200 is 11.9952: 12.00 to the cent.
    {"points rounded up", "1200", "12", refinance("0", 1, "0", "0.9996", false), "12", 2},
    // Costs and points add: 6 + 0.5 % of 1,200 = 12.00.
    {"costs and points together", "1200", "12", refinance("0", 1, "6", "0.5", false), "12", 2},
    // Rolled in: 1,211.99 borrowed, which is all it ever owes at 0 %, against 1,212.00.
    {"rolled below the first interest", "1200", "12", refinance("0", 1, "11.99", "0", true),
     "11.99", 1},
    // The working loan's interest over its whole term is far below 2,000: never.
    {"never by the end", "1200", "12", refinance("0", 1, "2000", "0", false), "2000", std::nullopt},
    // The same loan borrowed anew without costs costs the same every month: never less.
    {"the same loan again", "1200", "12", refinance("12", 1, "0", "0", false), "0", std::nullopt},
    // At 0 % on both sides, from payment 7: equal throughout.
    {"no interest on either side", "1200", "0", refinance("0", 7, "0", "0", false), "0",
     std::nullopt},
    // The points' half cents go to the even cent: 0.0005 % of 1,000 is 0.005, 0.0015 % is 0.015.
    {"a half cent down to even", "1000", "0", refinance("0", 1, "0", "0.0005", false), "0",
     std::nullopt},
    {"a half cent up to even", "1000", "0", refinance("0", 1, "0", "0.0015", false), "0.02",
     std::nullopt},
};

TEST(RefinanceCosts, BreakEvenIsTheFirstPaymentAtWhichItHasCostLess) {
    for (const CostsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Comparison comparison =
            compareScenarios(loanFile(c.amount, c.loanRate), {c.scenario}, enUS());
        ASSERT_EQ(comparison.columns.size(), 2u);
        const ComparisonColumn& working = comparison.columns[0];
        const ComparisonColumn& column = comparison.columns[1];
        ASSERT_TRUE(column.computable);
        EXPECT_EQ(column.refinanceCosts, dollars(c.costs));
        EXPECT_EQ(column.breakEven, c.breakEven);
        // The costs are paid either way: in cash, or in the payments of the larger balance.
        EXPECT_EQ(
            column.totalPaid,
            *Currency::add(*Currency::add(column.interest, dollars(c.amount)), dollars(c.costs)));
        EXPECT_FALSE(working.refinanceCosts);
        EXPECT_FALSE(working.breakEven);
    }
}

TEST(RefinanceCosts, RolledCostsAreBorrowedWithTheBalance) {
    // 11.99 rolled into 1,200 at 0 % over 12 months: every balance is what is left of 1,211.99.
    const Comparison comparison =
        compareScenarios(loanFile("1200", "12"), {refinance("0", 1, "11.99", "0", true)}, enUS());
    const ComparisonColumn& column = comparison.columns[1];
    ASSERT_TRUE(column.computable);
    ASSERT_EQ(column.balance.size(), 12u);
    EXPECT_EQ(column.balance.front().balance,
              *Currency::subtract(dollars("1211.99"), column.payment));
    // The level payment's rounding: the twelfth pays off the last ten-thousandths too.
    EXPECT_LE(column.balance.back().balance, Currency());
    EXPECT_TRUE(column.paidOff);
    EXPECT_EQ(column.interest, Currency());
}

TEST(RefinanceCosts, TheTableShowsTheCostsAndTheBreakEven) {
    const Comparison comparison =
        compareScenarios(loanFile("1200", "12"),
                         {refinance("0", 1, "12", "0", false),
                          refinance("0", 1, "2000", "0", false),
                          {Scenario::Kind::LumpSum, dollars("100"), 0, 3}},
                         enUS());
    const ComparisonTable table = comparisonTable(comparison, enUS());
    ASSERT_GE(table.rows.size(), 9u);
    EXPECT_EQ(table.rows[7].label, "Closing costs");
    EXPECT_EQ(table.rows[7].cells, (std::vector<QString>{"", "$12.00", "$2,000.00", ""}));
    EXPECT_EQ(table.rows[8].label, "Break-even payment");
    EXPECT_EQ(table.rows[8].cells, (std::vector<QString>{"", "2", "Never", ""}));
    EXPECT_EQ(table.headers[1], "0% from payment 1");
}

TEST(RefinanceCosts, ANewTermNamesItselfInTheTitle) {
    Scenario s = refinance("5", 61, "0", "0", false);
    s.termMonths = 360;
    EXPECT_EQ(scenarioTitle(s, enUS()), "5% from payment 61 over 30 years");
    s.termMonths = 30;
    EXPECT_EQ(scenarioTitle(s, enUS()), "5% from payment 61 over 2 years 6 months");
}

}  // namespace
}  // namespace korvel
