// The mortgage insurance of a comparison, against sums worked out by hand here: the monthly
// charge (rate ÷ 12 percent of the loan amount, to cents with halves to even), the payment after
// which it ends (the first whose balance is at most the share of the home value) and what it
// comes to in each column, on loans whose balances can be written out.

#include "numbers/DecimalNumber.h"
#include "tests/support/NewLoanTexts.h"
#include "whatif/Comparison.h"
#include "whatif/ComparisonRecords.h"
#include "whatif/Insurance.h"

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

Insurance insurance(const char* home, const char* rate, const char* endsAt = "78") {
    return {dollars(home), dollars(rate), dollars(endsAt)};
}

struct ChargeCase {
    const char* amount;
    const char* rate;
    const char* charge;  // amount × rate ÷ 1200, to cents
};

const ChargeCase kCharges[] = {
    {"200000", "0.5", "83.33"},   // 83.3333...
    {"200000", "0.55", "91.67"},  // 91.6666...
    {"1200", "0.125", "0.12"},    // 0.125: the half to the even cent
    {"1200", "0.135", "0.14"},    // 0.135: the half to the even cent
    {"1200", "0.1351", "0.14"},   // 0.1351: above the half
    {"1000.0006", "6", "5"},      // 5.000003
    {"100", "0.01", "0"},         // 0.000833...
    {"250000", "0", "0"},         // no rate, no charge
    {"100000000000", "100", "8333333333.33"},
    {"999999999999.9999", "100", "83333333333.33"},  // beyond 64 bits as one product
};

TEST(Insurance, MonthlyChargeIsTheRateOverTwelveToTheCentHalvesToEven) {
    for (const ChargeCase& c : kCharges) {
        EXPECT_EQ(monthlyInsurance(dollars(c.amount), insurance("1", c.rate)), dollars(c.charge))
            << c.amount << " at " << c.rate;
    }
}

TEST(Insurance, EndsAtTheShareOfTheHomeValueExactly) {
    struct Case {
        const char* balance;
        const char* home;
        const char* share;
        bool ends;
    };
    const Case cases[] = {
        {"195000", "250000", "78", true},  // 250,000 × 78 %: at most, so it ends
        {"195000.0001", "250000", "78", false},
        {"0.7812", "1", "78.1234", true},  // 0.781234
        {"0.7813", "1", "78.1234", false},
        {"78000000000", "100000000000", "78", true},
        {"78000000000.0001", "100000000000", "78", false},
        {"0", "1", "1", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(insuranceEndsAt(dollars(c.balance), insurance(c.home, "1", c.share)), c.ends)
            << c.balance << " against " << c.share << " % of " << c.home;
    }
}

// 1,200 at 0 % over 12 months from 1/15/2025: 100 a month, the balance after payment m is
// 1,200 − 100 m. Beside it 100 more a month (1,200 − 200 m, 6 payments) and biweekly half
// payments (1,200 − 50 k after period k, 24 periods, period k on day 14 k).
class InsuranceByHand : public ::testing::Test {
protected:
    Comparison compare(const Insurance& insurance) {
        const NewLoanResult loan = computeNewLoan({"", "1200", "0", "12", "1/15/2025", false},
                                                  LoanValues(), enUS(), QDate(2025, 1, 1));
        return compareScenarios(loan.file,
                                {{Scenario::Kind::ExtraMonthly, dollars("100"), 0, 1},
                                 {Scenario::Kind::Biweekly, Currency(), 0, 1}},
                                insurance, enUS());
    }
};

struct ByHandCase {
    const char* name;
    const char* home;
    const char* rate;
    const char* endsAt;
    // The payment each column's insurance ends after (working loan, extra, biweekly) and what
    // it pays.
    int ends[3];
    const char* paid[3];
};

const ByHandCase kByHand[] = {
    // 1,500 × 78 % = 1,170: the first payment of each column leaves less (1,100; 1,000; 1,150).
    {"ends at once", "1500", "1", "78", {1, 1, 1}, {"1", "1", "1"}},
    // 2,000 × 50 % = 1,000: payment 2 (1,000, at most the share), payment 1 of the extra
    // (1,000), period 4 of the biweekly (1,000), which on 3/12/2025 falls in month 2.
    {"ends at the share", "2000", "1", "50", {2, 1, 4}, {"2", "1", "2"}},
    // 1,000 × 1 % = 10: only the last payment leaves less; period 24 falls in month 11
    // (12/17/2025 is after 12/15), 1.00 a month.
    {"ends at the last payment", "1000", "1", "1", {12, 6, 24}, {"12", "6", "12"}},
    // 1,200 ≤ 1,000,000 × 78 %: the loan starts below the share and is never charged.
    {"never starts", "1000000", "1", "78", {0, 0, 0}, {"0", "0", "0"}},
    // 1,200 × 100 %: the amount itself is at most the share.
    {"starts at the share", "1200", "1", "100", {0, 0, 0}, {"0", "0", "0"}},
    // 0.0125 % of 1,200 a year: 0.0125 a month rounds to 0.01.
    {"a charge that rounds", "2000", "0.0125", "50", {2, 1, 4}, {"0.02", "0.01", "0.02"}},
};

TEST_F(InsuranceByHand, EachColumnPaysUntilItsBalanceIsAtMostTheShare) {
    for (const ByHandCase& c : kByHand) {
        SCOPED_TRACE(c.name);
        const Comparison comparison = compare(insurance(c.home, c.rate, c.endsAt));
        ASSERT_EQ(comparison.columns.size(), 3u);
        for (std::size_t j = 0; j < 3; ++j) {
            const ComparisonColumn& column = comparison.columns[j];
            ASSERT_TRUE(column.insurance) << j;
            EXPECT_EQ(column.insurance->endsAfter, c.ends[j]) << j;
            EXPECT_EQ(column.insurance->paid, dollars(c.paid[j])) << j;
            // Every column pays 1,200 and no interest.
            EXPECT_EQ(column.insurance->totalCost,
                      *Currency::add(dollars("1200"), dollars(c.paid[j])))
                << j;
        }
    }
}

TEST_F(InsuranceByHand, TableAndRecordsShowTheInsurance) {
    const ComparisonTable ends = comparisonTable(compare(insurance("2000", "1", "50")), enUS());
    ASSERT_EQ(ends.rows.size(), 10u);
    EXPECT_EQ(ends.rows[7].cells, (std::vector<QString>{"$2.00", "$1.00", "$2.00"}));
    EXPECT_EQ(ends.rows[8].cells, (std::vector<QString>{"2", "1", "4"}));
    EXPECT_EQ(ends.rows[9].cells, (std::vector<QString>{"$1,202.00", "$1,201.00", "$1,202.00"}));
    const Comparison never = compare(insurance("1000000", "1"));
    EXPECT_EQ(comparisonTable(never, enUS()).rows[8].cells[0], "Not charged");

    const QByteArray json = writeComparisonJson(never);
    EXPECT_TRUE(json.contains("\"version\": 3")) << json.toStdString();
    for (const char* value :
         {"\"homeValue\": 1000000,", "\"insuranceRate\": 1,", "\"insuranceEndsAt\": 78,"})
        EXPECT_TRUE(json.contains(value)) << value << json.toStdString();
    EXPECT_TRUE(
        json.contains("\"insurancePaid\": 0, \"insuranceEndsAfter\": 0, "
                      "\"totalCostWithInsurance\": 1200, \"reason\": null"))
        << json.toStdString();
    const QByteArray csv = writeComparisonCsv(compare(insurance("2000", "1", "50")));
    EXPECT_TRUE(
        csv.contains(",Insurance Paid ($),Insurance Ends After Payment,"
                     "Total Cost With Insurance ($),Reason\r\n"))
        << csv.toStdString();
    EXPECT_TRUE(
        csv.contains("working-loan,,,,,,,,,,100,,12,2026-01-15,12,0,1200,true,,,,,2,2,1202,\r\n"))
        << csv.toStdString();
}

TEST(Insurance, ARecastsRowLeavesTheInsuranceItsOwnRows) {
    // 1,200 at 0 % over 12 months; 600 at payment 1 and a recast leave 500 after it, at most
    // 2,000 × 50 % = 1,000 at once; the loan itself reaches 1,000 after payment 2.
    const NewLoanResult loan = computeNewLoan({"", "1200", "0", "12", "1/15/2025", false},
                                              LoanValues(), enUS(), QDate(2025, 1, 1));
    const Comparison comparison =
        compareScenarios(loan.file, {{Scenario::Kind::Recast, dollars("600"), 0, 1}},
                         insurance("2000", "1", "50"), enUS());
    const ComparisonTable table = comparisonTable(comparison, enUS());
    ASSERT_EQ(table.rows.size(), 11u);
    EXPECT_EQ(table.rows[1].label, "Payment after recast");
    EXPECT_FALSE(table.rows[1].insurance);
    std::vector<QString> insuranceRows;
    for (const ComparisonTable::Row& row : table.rows) {
        if (row.insurance) insuranceRows.push_back(row.label);
    }
    EXPECT_EQ(insuranceRows, (std::vector<QString>{"Insurance paid", "Insurance ends after payment",
                                                   "Total cost with insurance"}));
    EXPECT_EQ(table.rows[8].cells, (std::vector<QString>{"$2.00", "$1.00"}));
    EXPECT_EQ(table.rows[9].cells, (std::vector<QString>{"2", "1"}));
}

TEST(Insurance, ABalanceThatStaysAboveTheShareIsChargedEveryMonth) {
    // A column not paid off: three monthly payments, none reaching 1,000.
    const std::vector<BalancePoint> balance{
        {1, dollars("1150")}, {2, dollars("1100")}, {3, dollars("1050")}};
    const std::optional<InsuranceFigures> figures =
        insuranceOf(balance, false, dollars("1200"), dollars("150"), insurance("2000", "1", "50"));
    ASSERT_TRUE(figures);
    EXPECT_FALSE(figures->endsAfter);
    EXPECT_EQ(figures->paid, dollars("3"));
    EXPECT_EQ(figures->totalCost, dollars("153"));
    ComparisonColumn column;
    column.insurance = figures;
    Comparison shown;
    shown.columns.push_back(column);
    EXPECT_EQ(comparisonTable(shown, enUS()).rows[8].cells[0], "Never");
}

TEST(Insurance, ACostBeyondCurrencyMakesTheColumnOneThatCannotBeComputed) {
    const std::vector<BalancePoint> balance{{1, dollars("900000000000000")}};
    EXPECT_FALSE(insuranceOf(balance, false, dollars("900000000000000"),
                             Currency::fromRaw(std::numeric_limits<std::int64_t>::max()),
                             insurance("1", "100")));
}

TEST(Insurance, WithoutInsuranceNoColumnHasIt) {
    const NewLoanResult loan = computeNewLoan({"", "1200", "0", "12", "1/15/2025", false},
                                              LoanValues(), enUS(), QDate(2025, 1, 1));
    const Comparison comparison = compareScenarios(loan.file, {}, std::nullopt, enUS());
    EXPECT_FALSE(comparison.insurance);
    EXPECT_FALSE(comparison.columns.front().insurance);
    const QByteArray json = writeComparisonJson(comparison);
    for (const char* value :
         {"\"homeValue\": null,", "\"insuranceRate\": null,", "\"insuranceEndsAt\": null,"})
        EXPECT_TRUE(json.contains(value)) << value << json.toStdString();
}

}  // namespace
}  // namespace korvel
