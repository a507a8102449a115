// The comparison of scenarios: each column's figures against a schedule worked out here month by
// month (or period by period) in plain integer and double arithmetic, the texts of its table, and
// the loans it has nothing to compare for.

#include "schedule/NewLoan.h"
#include "schedule/ScheduleUpdate.h"
#include "schedule/WholeLoanSummary.h"
#include "tests/support/NewLoanTexts.h"
#include "whatif/Comparison.h"
#include "whatif/ComparisonRecords.h"
#include "whatif/RecurringExtra.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

namespace korvel {
namespace {

const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Amounts here are whole ten-thousandths of a dollar.
using Raw = std::int64_t;

// Ties to even, as the default rounding mode; the scaling in long double, so that no rounding
// comes before the one to ten-thousandths.
Raw rounded(long double tenThousandths) {
    return Raw(std::nearbyintl(tenThousandths));
}
Raw scaled(double dollars) {
    return rounded((long double)dollars * 10000.0L);
}

// The schedule's own interest forms: the new loan's and the year an Update shows (the product
// with the rate in Currency, rounded, then / 1200), and the later years' (all in double).
Raw interestWithCurrencyProduct(Raw balance, double rate) {
    const Raw product = rounded((long double)balance * scaled(rate) / 10000.0L);
    return scaled(product / 10000.0 / 1200.0);
}
Raw interestInDouble(Raw balance, double rate, int periods) {
    return scaled(balance / 10000.0 * rate / (100.0 * periods));
}

// What a schedule worked out here adds up to.
struct Expected {
    int payments = 0;
    int lastMonth = 0;
    Raw interest = 0;
    Raw paid = 0;
};

// Pays `payment` each period until the balance is gone: `interest` gives a period's interest and
// `extra` its extra payment; the last payment takes only what is left.
Expected payDown(Raw balance, const std::function<Raw(int)>& payment, int most,
                 const std::function<Raw(int, Raw)>& interest, const std::function<Raw(int)>& extra,
                 int first = 1) {
    Expected e;
    for (int n = first; n <= most && balance > 0; ++n) {
        const Raw i = interest(n, balance);
        Raw principal = payment(n) - i;
        balance -= principal + extra(n);
        if (balance <= 0) principal += balance, balance = 0;
        e.interest += i;
        e.paid += i + principal + extra(n);
        ++e.payments;
        e.lastMonth = n;
    }
    return e;
}

Expected payDown(Raw balance, Raw payment, int most, const std::function<Raw(int, Raw)>& interest,
                 const std::function<Raw(int)>& extra, int first = 1) {
    return payDown(
        balance, [payment](int) { return payment; }, most, interest, extra, first);
}

Raw rawOf(Currency c) {
    return c.raw();
}

// The month a biweekly period falls in: the payment m whose month, after payment m - 1's date up
// to its own, holds the period's day.
int monthOfPeriod(const QDate& start, int period) {
    const QDate day = start.addDays(14LL * period);
    int month = 1;
    while (start.addMonths(month) < day)
        ++month;
    return month;
}

class Comparison30Years : public ::testing::Test {
protected:
    void SetUp() override {
        const NewLoanResult loan = computeNewLoan({"Home", "200000", "6.5", "30", "1/1/2027", true},
                                                  LoanValues(), enUS(), QDate(2026, 12, 30));
        file_ = loan.file;
        payment_ = rawOf(loan.values.MonthlyPayment);
        for (const NewLoanRow& row : loan.rows) {
            balances_.push_back(rawOf(row.balance));
            interests_.push_back(rawOf(row.interest));
        }
        comparison_ = compareScenarios(file_, scenarios_, enUS());
        ASSERT_EQ(comparison_.columns.size(), 5u);
    }
    const ComparisonColumn& column(int i) const { return comparison_.columns[std::size_t(i)]; }
    Raw interestUpTo(int month) const {
        Raw total = 0;
        for (int m = 0; m < month; ++m)
            total += interests_[std::size_t(m)];
        return total;
    }
    static void expectColumn(const ComparisonColumn& c, const Expected& e, Raw payment) {
        EXPECT_EQ(c.payments, e.payments);
        EXPECT_EQ(c.payoffMonth, e.lastMonth);
        EXPECT_EQ(rawOf(c.interest), e.interest);
        EXPECT_EQ(rawOf(c.totalPaid), e.paid);
        EXPECT_EQ(rawOf(c.payment), payment);
        EXPECT_TRUE(c.paidOff);
        ASSERT_EQ(c.balance.size(), std::size_t(e.payments));
    }

    const std::vector<Scenario> scenarios_{
        {Scenario::Kind::ExtraMonthly, Currency::fromUnits(200), 0, 1},
        {Scenario::Kind::LumpSum, Currency::fromUnits(10000), 0, 60},
        {Scenario::Kind::Refinance, Currency(), 5.0f, 61},
        {Scenario::Kind::Biweekly, Currency(), 0, 1},
    };
    QByteArray file_;
    Raw payment_ = 0;
    std::vector<Raw> balances_, interests_;
    Comparison comparison_;
};

TEST_F(Comparison30Years, WorkingLoanIsTheScheduleAsItStands) {
    const ComparisonColumn& working = column(0);
    EXPECT_FALSE(working.scenario);
    EXPECT_EQ(working.payments, 360);
    EXPECT_EQ(working.payoffDate, QDate(2057, 1, 1));
    EXPECT_EQ(rawOf(working.interest), interestUpTo(360));
    // The level payment's rounding leaves a few cents after the last payment.
    EXPECT_GT(balances_.back(), 0);
    EXPECT_TRUE(working.paidOff);
    // The Entire Loan's total: the interest and the amount, the cents left over included.
    EXPECT_EQ(rawOf(working.totalPaid), interestUpTo(360) + 200000 * 10000LL);
    EXPECT_EQ(working.totalPaid, summarizeWholeLoan(file_, LoanValues()).figures.totalPayment);
    EXPECT_FALSE(working.interestSaved);
    EXPECT_EQ(comparison_.start, QDate(2027, 1, 1));
}

TEST_F(Comparison30Years, ExtraEveryMonthFromPaymentOne) {
    // Every year is last worked out as the year an Update shows, at payment 1's payment.
    const Expected e = payDown(
        200000 * 10000LL, payment_, 360,
        [](int, Raw b) { return interestWithCurrencyProduct(b, 6.5); },
        [](int) { return 200 * 10000LL; });
    expectColumn(column(1), e, payment_ + 200 * 10000LL);
    EXPECT_LT(e.lastMonth, 300);
    EXPECT_EQ(column(1).monthsSaved, 360 - e.lastMonth);
    EXPECT_EQ(rawOf(*column(1).interestSaved), interestUpTo(360) - e.interest);
    // The column is the file the extra payment every month writes.
    const RecurringExtraResult applied =
        applyRecurringExtra(file_, {"Home", "200", 1, 360}, LoanValues(), UpdateValues(), enUS());
    const Comparison ofFile = compareScenarios(applied.file, {}, enUS());
    EXPECT_EQ(ofFile.columns.front().interest, column(1).interest);
    EXPECT_EQ(ofFile.columns.front().payments, column(1).payments);
}

TEST_F(Comparison30Years, LumpSumAtPaymentSixty) {
    // Year 5 is worked out again as the year shown; the years after it in double.
    const Expected e = payDown(
        200000 * 10000LL, payment_, 360,
        [](int n, Raw b) {
            return n <= 60 ? interestWithCurrencyProduct(b, 6.5) : interestInDouble(b, 6.5, 12);
        },
        [](int n) { return n == 60 ? 10000 * 10000LL : 0; });
    expectColumn(column(2), e, payment_);
    EXPECT_GT(column(2).monthsSaved.value_or(0), 0);
}

TEST_F(Comparison30Years, RefinanceAtPaymentSixtyOne) {
    const Raw balance = balances_[59];
    // The balance borrowed anew, as a new loan: its level payment and its interest.
    const double level =
        (balance / 10000.0 * 5.0 / 1200.0) / (1.0 - 1.0 / std::pow(1.0 + 5.0 / 1200.0, 300.0));
    const Raw payment = scaled(level);
    Expected e = payDown(
        balance, payment, 360, [](int, Raw b) { return interestWithCurrencyProduct(b, 5.0); },
        [](int) { return Raw(0); }, 61);
    e.payments += 60;
    e.interest += interestUpTo(60);
    // Paid as the Entire Loan counts it: the interest and the amount.
    e.paid = e.interest + 200000 * 10000LL;
    expectColumn(column(3), e, payment);
    EXPECT_EQ(column(3).payoffDate, QDate(2027, 1, 1).addMonths(e.lastMonth));
    // Refinancing to a lower rate over the same term ends about when the loan would have.
    EXPECT_NEAR(e.lastMonth, 360, 1);
}

TEST_F(Comparison30Years, BiweeklyHalfPaymentsEveryFourteenDays) {
    const Raw half = scaled(payment_ / 20000.0);
    const Expected e = payDown(
        200000 * 10000LL, half, 100000, [](int, Raw b) { return interestInDouble(b, 6.5, 26); },
        [](int) { return Raw(0); });
    const QDate payoff = QDate(2027, 1, 1).addDays(14LL * e.payments);
    const ComparisonColumn& c = column(4);
    EXPECT_EQ(c.payments, e.payments);
    EXPECT_EQ(rawOf(c.interest), e.interest);
    EXPECT_EQ(rawOf(c.totalPaid), e.paid);
    EXPECT_EQ(rawOf(c.payment), half);
    EXPECT_EQ(c.payoffDate, payoff);
    const int month = monthOfPeriod(QDate(2027, 1, 1), e.payments);
    EXPECT_EQ(c.payoffMonth, month);
    EXPECT_EQ(c.monthsSaved, 360 - month);
    // Points lie between the months they fall in, in order.
    for (std::size_t i = 1; i < c.balance.size(); ++i)
        ASSERT_LT(c.balance[i - 1].position, c.balance[i].position);
    EXPECT_NEAR(c.balance.front().position, 14.0 / 31.0, 1e-9);
}

TEST_F(Comparison30Years, TableTexts) {
    const ComparisonTable table = comparisonTable(comparison_, enUS());
    const std::vector<QString> headers{"Working loan", "$200.00 more a month from payment 1",
                                       "$10,000.00 at payment 60", "5% from payment 61",
                                       "Biweekly"};
    EXPECT_EQ(table.headers, headers);
    std::vector<QString> labels;
    for (const auto& row : table.rows)
        labels.push_back(row.label);
    // A column refinances: its costs and break-even after the time saved.
    EXPECT_EQ(labels,
              (std::vector<QString>{"First payment", "Number of payments", "Payoff",
                                    "Total interest", "Total paid", "Interest saved", "Time saved",
                                    "Closing costs", "Break-even payment", "Insurance paid",
                                    "Insurance ends after payment", "Total cost with insurance"}));
    EXPECT_EQ(table.rows[7].cells, (std::vector<QString>{"", "", "", "$0.00", ""}));
    EXPECT_EQ(table.rows[8].cells[3], QString::number(*column(3).breakEven));
    // Without insurance its rows have no figure.
    for (std::size_t r = 9; r < 12; ++r)
        EXPECT_EQ(table.rows[r].cells, std::vector<QString>(5)) << r;
    EXPECT_EQ(table.rows[0].cells[0], "$1,264.14");
    EXPECT_EQ(table.rows[1].cells[0], "360");
    EXPECT_EQ(table.rows[2].cells[0], "1/1/2057");
    EXPECT_EQ(table.rows[5].cells[0], "");
    EXPECT_EQ(table.rows[6].cells[0], "");
    const int saved = *column(1).monthsSaved;
    const QString years = QString::number(saved / 12) + " years";
    EXPECT_EQ(table.rows[6].cells[1],
              saved % 12 ? years + " " + QString::number(saved % 12) + " months" : years);
}

// Scenarios that change nothing, or that end the loan at once, against the working loan.
TEST_F(Comparison30Years, ScenariosThatChangeNothingOrEndTheLoan) {
    const Comparison c =
        compareScenarios(file_,
                         {{Scenario::Kind::Refinance, Currency(), 6.5f, 1},
                          {Scenario::Kind::LumpSum, Currency::fromUnits(250000), 0, 5},
                          {Scenario::Kind::ExtraMonthly, Currency::fromUnits(250000), 0, 1}},
                         enUS());
    ASSERT_EQ(c.columns.size(), 4u);
    // Borrowing the whole amount anew at its own rate is the new loan itself.
    EXPECT_EQ(c.columns[1].interest, c.columns[0].interest);
    EXPECT_EQ(c.columns[1].payment, c.columns[0].payment);
    EXPECT_EQ(c.columns[1].interestSaved, Currency());
    EXPECT_EQ(c.columns[1].monthsSaved, 0);
    // A lump sum larger than the balance pays it off; the payment shown is still the month's own.
    EXPECT_EQ(c.columns[2].payments, 5);
    EXPECT_EQ(c.columns[2].payment, c.columns[0].payment);
    EXPECT_EQ(rawOf(c.columns[2].totalPaid), rawOf(c.columns[2].interest) + 200000 * 10000LL);
    EXPECT_EQ(c.columns[3].payments, 1);
    EXPECT_EQ(rawOf(c.columns[3].payment), payment_ + 250000 * 10000LL);
}

// A loan whose rate changes in year 3: the biweekly payments take the rate and the payment of
// the month each falls in; the extra payment every month runs at the rate of the row it starts at.
TEST(Comparison, ScenariosFollowTheRatesOfTheSchedule) {
    const NewLoanResult loan = computeNewLoan({"", "50000", "6", "5", "3/31/2027", true},
                                              LoanValues(), enUS(), QDate(2026, 12, 30));
    UpdateInput update{"", 24, "9", "", {}};
    for (QString& extra : update.extraTexts)
        extra = "0";
    const QByteArray file =
        computeUpdate(loan.file, update, loan.values, UpdateValues(), enUS()).file;
    struct Row {
        double rate;
        Raw payment;
    };
    std::vector<Row> rows;
    for (const QByteArray& line : file.split('\n').mid(5)) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() < 9) continue;
        rows.push_back({f[3].toDouble(), scaled(f[4].toDouble())});
    }
    ASSERT_EQ(rows.size(), 60u);
    ASSERT_EQ(rows[30].rate, 9.0);
    ASSERT_NE(rows[30].payment, rows[0].payment);
    const QDate start(2027, 3, 31);
    auto row = [&](int period) { return rows[std::size_t(monthOfPeriod(start, period) - 1)]; };
    // The last row pays only what was left: the month takes the payment of the row before.
    auto payment = [&](int period) {
        const int m = std::min(monthOfPeriod(start, period), 59);
        return scaled(rows[std::size_t(m - 1)].payment / 20000.0);
    };
    const Expected e = payDown(
        50000 * 10000LL, payment, 1000,
        [&](int n, Raw b) { return interestInDouble(b, row(n).rate, 26); },
        [](int) { return Raw(0); });

    const Comparison c = compareScenarios(file,
                                          {{Scenario::Kind::Biweekly, Currency(), 0, 1},
                                           {Scenario::Kind::ExtraMonthly, Currency(), 0, 13}},
                                          enUS());
    ASSERT_EQ(c.columns.size(), 3u);
    EXPECT_EQ(c.columns[1].payments, e.payments);
    EXPECT_EQ(rawOf(c.columns[1].interest), e.interest);
    EXPECT_EQ(rawOf(c.columns[1].totalPaid), e.paid);
    // Nothing more from payment 13 still runs at payment 13's 6 % from there, as the Updates of
    // each year from there on do: less interest than the working loan's 9 % from year 3.
    EXPECT_EQ(c.columns[2].payments, 60);
    EXPECT_LT(c.columns[2].interest, c.columns[0].interest);
}

TEST(Comparison, TitlesTakeTheLocalesDecimalPoint) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(scenarioTitle({Scenario::Kind::Refinance, Currency(), 5.25f, 61}, german),
              "5,25% from payment 61");
    EXPECT_EQ(scenarioTitle({Scenario::Kind::Refinance, Currency(), 5.25f, 61}, enUS()),
              "5.25% from payment 61");
}

// Loans with less to go on.
TEST(Comparison, WithoutStartDateThePayoffIsAPaymentNumber) {
    const NewLoanResult loan = computeNewLoan({"", "10000", "6", "2", "", true}, LoanValues(),
                                              enUS(), QDate(2026, 12, 30));
    const Comparison c =
        compareScenarios(loan.file,
                         {{Scenario::Kind::Biweekly, Currency(), 0, 1},
                          {Scenario::Kind::ExtraMonthly, Currency::fromUnits(100), 0, 13}},
                         enUS());
    ASSERT_EQ(c.columns.size(), 3u);
    EXPECT_FALSE(c.start);
    for (const ComparisonColumn& column : c.columns)
        EXPECT_FALSE(column.payoffDate);
    const ComparisonTable table = comparisonTable(c, enUS());
    EXPECT_EQ(table.rows[2].cells[0], "Payment 24");
    // Biweekly payments are not months: the payoff is the month the last one falls in.
    EXPECT_EQ(table.rows[2].cells[1], "Month " + QString::number(*c.columns[1].payoffMonth));
    EXPECT_EQ(table.rows[2].cells[2], "Payment " + QString::number(c.columns[2].payments));
    // 14-day periods against months of 1461 / 48 days.
    EXPECT_EQ(c.columns[1].payoffMonth, int((672LL * c.columns[1].payments + 1460) / 1461));
    EXPECT_GT(c.columns[2].monthsSaved.value_or(0), 0);
}

TEST(Comparison, ScenarioAfterThePayoffChangesNothing) {
    const NewLoanResult loan = computeNewLoan({"", "10000", "6", "1", "1/1/2027", true},
                                              LoanValues(), enUS(), QDate(2026, 12, 30));
    const Comparison c = compareScenarios(
        loan.file, {{Scenario::Kind::LumpSum, Currency::fromUnits(500), 0, 40}}, enUS());
    ASSERT_EQ(c.columns.size(), 2u);
    EXPECT_EQ(c.columns[1].interest, c.columns[0].interest);
    EXPECT_EQ(c.columns[1].payments, 12);
    EXPECT_EQ(c.columns[1].interestSaved, Currency());
    EXPECT_EQ(comparisonTable(c, enUS()).rows[6].cells[1], "0 months");
}

// A payment short of its month's interest makes the balance grow: no figure of that column is
// shown as a number. A loan whose balance never falls within the term is not paid off: it has no
// payoff and no time saved.
TEST(Comparison, FiguresBeyondTheArithmeticAreNotShownAsNumbers) {
    const NewLoanResult loan = computeNewLoan({"", "50000", "6", "5", "3/31/2027", true},
                                              LoanValues(), enUS(), QDate(2026, 12, 30));
    UpdateInput update{"", 24, "9", "1", {}};
    for (QString& extra : update.extraTexts)
        extra = "0";
    const QByteArray growing =
        computeUpdate(loan.file, update, loan.values, UpdateValues(), enUS()).file;
    const Comparison c = compareScenarios(
        growing, {{Scenario::Kind::LumpSum, Currency::fromUnits(100), 0, 1}}, enUS());
    ASSERT_EQ(c.columns.size(), 2u);
    EXPECT_FALSE(c.columns[0].computable);
    EXPECT_FALSE(c.columns[1].interestSaved);
    const ComparisonTable table = comparisonTable(c, enUS());
    for (const ComparisonTable::Row& row : table.rows)
        EXPECT_EQ(row.cells[0], "cannot be computed") << row.label.toStdString();
    const QByteArray json = writeComparisonJson(c);
    EXPECT_TRUE(
        json.contains("\"scenario\": \"working-loan\", \"amount\": null, \"rate\": null, "
                      "\"paymentNumber\": null, \"lastPaymentNumber\": null, \"fee\": null, "
                      "\"newTermMonths\": null, \"closingCosts\": null, \"points\": null, "
                      "\"costsRolled\": null, \"payment\": null, \"paymentAfterRecast\": null, "
                      "\"payments\": null"))
        << json.toStdString();
    EXPECT_TRUE(
        json.contains("\"monthsSaved\": null, \"refinanceCosts\": null, "
                      "\"breakEvenPayment\": null, \"insurancePaid\": null, "
                      "\"insuranceEndsAfter\": null, \"totalCostWithInsurance\": null, "
                      "\"reason\": \"cannot be computed\"}"))
        << json.toStdString();

    const Comparison never = compareScenarios(
        loan.file, {{Scenario::Kind::Refinance, Currency(), 499.99f, 1, "499.99"}}, enUS());
    ASSERT_EQ(never.columns.size(), 2u);
    const ComparisonColumn& refinance = never.columns[1];
    EXPECT_TRUE(refinance.computable);
    EXPECT_FALSE(refinance.paidOff);
    EXPECT_FALSE(refinance.payoffDate);
    EXPECT_FALSE(refinance.payoffMonth);
    EXPECT_FALSE(refinance.monthsSaved);
    EXPECT_TRUE(refinance.interestSaved);
    EXPECT_EQ(comparisonTable(never, enUS()).rows[2].cells[1], "Not paid off");
    EXPECT_TRUE(writeComparisonCsv(never).contains(",false,"));
}

// A cent at the last payment of a loan whose level payment leaves a few cents after the term:
// the Update writes one more row for them, which does not make the loan last a month longer.
TEST(Comparison, ACentAtTheLastPaymentSavesNoTimeAndCostsNone) {
    const NewLoanResult loan = computeNewLoan({"", "200000", "6.5", "361", "1/15/2025", false},
                                              LoanValues(), enUS(), QDate(2026, 12, 30));
    ASSERT_GT(loan.rows.back().balance, Currency());
    const Comparison c = compareScenarios(
        loan.file, {{Scenario::Kind::LumpSum, Currency::fromRaw(100), 0, 361}}, enUS());
    ASSERT_EQ(c.columns.size(), 2u);
    EXPECT_EQ(c.columns[1].payments, 362);
    EXPECT_EQ(c.columns[1].payoffMonth, 361);
    EXPECT_EQ(c.columns[1].payoffDate, QDate(2055, 2, 15));
    EXPECT_EQ(c.columns[1].monthsSaved, 0);
    EXPECT_EQ(comparisonTable(c, enUS()).rows[5].cells[1], "$0.00");
}

// What most servicers call a biweekly plan posts one twelfth of a payment more each month; the
// true biweekly loan pays half every 14 days. On the published loan they part by $576.98.
TEST(Comparison, TheBiweeklyPlanIsNotTheBiweeklyLoan) {
    const NewLoanResult loan = computeNewLoan({"", "200000", "6.5", "30", "1/15/2025", true},
                                              LoanValues(), enUS(), QDate(2026, 12, 30));
    const Comparison c = compareScenarios(loan.file,
                                          {{Scenario::Kind::Biweekly, Currency(), 0, 1},
                                           {Scenario::Kind::BiweeklyPlan, Currency(), 0, 1}},
                                          enUS());
    ASSERT_EQ(c.columns.size(), 3u);
    EXPECT_EQ(
        Currency::subtract(c.columns[2].interest, c.columns[1].interest)->toCurrencyText(enUS()),
        "$576.98");
    const ComparisonTable table = comparisonTable(c, enUS());
    EXPECT_EQ(table.headers[2], "Biweekly plan");
    // 1,264.136 and its twelfth, 105.3447 (105.34466...).
    EXPECT_EQ(table.rows[0].cells[2], "$1,369.48");
    EXPECT_EQ(c.columns[2].payment, Currency::fromRaw(13694807));
}

// One twelfth to the ten-thousandth, a half going to the even one; the fee of each payment is
// paid on top, and counted in the total paid. A one-month loan at 0 % pays its amount.
TEST(Comparison, TheBiweeklyPlanRoundsItsTwelfthToEvenAndAddsItsFee) {
    struct Case {
        const char* amount;
        Raw twelfth;
    } cases[] = {
        {"1200", 1000000},       // exactly 100
        {"1200.0006", 1000000},  // 100.00005: down to the even 100.0000
        {"1200.0018", 1000002},  // 100.00015: up to the even 100.0002
        {"1200.0007", 1000001},  // 100.0000583...: up
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.amount);
        const NewLoanResult loan = computeNewLoan({"", k.amount, "0", "1", "", false}, LoanValues(),
                                                  enUS(), QDate(2026, 12, 30));
        const Currency amount = loan.values.MonthlyPayment;
        const Comparison c = compareScenarios(
            loan.file,
            {{Scenario::Kind::BiweeklyPlan, Currency(), 0, 1, "", 0, Currency::fromRaw(25000)}},
            enUS());
        ASSERT_EQ(c.columns.size(), 2u);
        const ComparisonColumn& plan = c.columns[1];
        EXPECT_EQ(rawOf(plan.payment), rawOf(amount) + k.twelfth);
        EXPECT_EQ(plan.payments, 1);
        EXPECT_EQ(plan.fees, Currency::fromRaw(25000));
        EXPECT_EQ(rawOf(plan.totalPaid), rawOf(amount) + 25000);
    }
}

// A recast needs something left to borrow anew and months to borrow it over; without them it is
// the lump sum alone, and the table shows its row only beside a recast.
TEST(Comparison, ARecastWithNothingLeftIsTheLumpSum) {
    const NewLoanResult loan = computeNewLoan({"", "12000", "6", "12", "1/15/2024", false},
                                              LoanValues(), enUS(), QDate(2026, 12, 30));
    const Currency big = Currency::fromUnits(20000), some = Currency::fromUnits(1000);
    const Comparison c = compareScenarios(loan.file,
                                          {{Scenario::Kind::Recast, big, 0, 3},
                                           {Scenario::Kind::LumpSum, big, 0, 3},
                                           {Scenario::Kind::Recast, some, 0, 12},
                                           {Scenario::Kind::Recast, some, 0, 6}},
                                          enUS());
    ASSERT_EQ(c.columns.size(), 5u);
    EXPECT_FALSE(c.columns[1].paymentAfterRecast);
    EXPECT_EQ(c.columns[1].interest, c.columns[2].interest);
    EXPECT_EQ(c.columns[1].payments, 3);
    EXPECT_FALSE(c.columns[3].paymentAfterRecast);
    ASSERT_TRUE(c.columns[4].paymentAfterRecast);
    EXPECT_LT(*c.columns[4].paymentAfterRecast, c.columns[0].payment);
    // It ends when the loan would have.
    EXPECT_EQ(c.columns[4].payoffMonth, 12);
    EXPECT_EQ(c.columns[4].monthsSaved, 0);

    const ComparisonTable table = comparisonTable(c, enUS());
    ASSERT_EQ(table.rows.size(), 11u);
    EXPECT_EQ(table.rows[1].label, "Payment after recast");
    EXPECT_EQ(table.rows[1].cells[0], "");
    EXPECT_EQ(table.rows[1].cells[1], "");
    EXPECT_EQ(table.rows[1].cells[4], c.columns[4].paymentAfterRecast->toCurrencyText(enUS()));
    EXPECT_EQ(table.headers[1], "$20,000.00 at payment 3, recast");
    const Comparison withoutRecast =
        compareScenarios(loan.file, {{Scenario::Kind::ExtraYearly, some, 0, 2}}, enUS());
    const ComparisonTable plain = comparisonTable(withoutRecast, enUS());
    EXPECT_EQ(plain.rows.size(), 10u);
    EXPECT_EQ(plain.headers[1], "$1,000.00 a year from payment 2");
}

TEST(Comparison, NothingToCompare) {
    const QByteArray headerOnly =
        "\"Loan Name: \",\"\"\r\n\"Amount of Loan ($): \",1000\r\n"
        "\"Initial Interest Rate (%): \",5\r\n\"Years in Loan: \",1\r\n"
        "\"Loan Starting Date: \",\r\n";
    for (const QByteArray& file : {QByteArray(), QByteArray("not a loan\r\n"), headerOnly}) {
        const Comparison c =
            compareScenarios(file, {{Scenario::Kind::Biweekly, Currency(), 0, 1}}, enUS());
        EXPECT_TRUE(c.empty());
        EXPECT_TRUE(comparisonTable(c, enUS()).headers.empty());
    }
}

}  // namespace
}  // namespace korvel
