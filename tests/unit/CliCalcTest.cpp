/*
 * Checks the interest rate solver directly, then the calc command that solves for whichever of
 * amount, rate, term and payment is not given. The solver's rates are compared with published ones
 * and fed back through the calculator's payment formula, so that the two must agree. The command
 * is run through runCli and its whole output compared. Figures with no answer must end in a
 * message and status 1, with nothing on standard output.
 */
#include "calculator/CalculatorFormulas.h"
#include "schedule/LoanMath.h"
#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>

namespace {

using korvel::loanmath::RateSolution;
using korvel::loanmath::solveRate;
using korvel::testing::runCli;

// One loan whose rate is known. The solver gets the amount, payment and months, and has to find
// ratePercent, in percent a year.
struct RateCase {
    const char* name;
    double amount;
    double payment;
    double months;
    double ratePercent;  // the published rate
    double tolerance;    // the payment is rounded to the cent, so the rate is close, not exact
};

// Payments from published amortization tables, rounded to the cent.
const RateCase kPublished[] = {
    {"100,000 over 30 years at 8 %", 100000, 733.76, 360, 8, 1e-3},
    {"100,000 over 30 years at 7.5 %", 100000, 699.21, 360, 7.5, 1e-3},
    {"200,000 over 15 years at 6 %", 200000, 1687.71, 180, 6, 1e-3},
    {"10,000 over 3 years at 5 %", 10000, 299.71, 36, 5, 2e-3},
    {"25,000 over 5 years at 4.5 %", 25000, 466.08, 60, 4.5, 2e-3},
    {"1,000 over 1 year at 18 %", 1000, 91.68, 12, 18, 5e-3},
    {"a tiny rate", 100000, 277.80, 360, 0.001, 1e-3},
    {"a huge rate: the interest is nearly the whole payment", 1000, 100.0001, 360, 120, 1e-2},
};

TEST(CliRateSolver, FindsThePublishedRates) {
    for (const RateCase& c : kPublished) {
        SCOPED_TRACE(c.name);
        const RateSolution found = solveRate(c.amount, c.payment, c.months);
        // An assertion and not an expectation, because the rate means something only when the
        // outcome is Found. A failure here ends the whole test, later rows included.
        ASSERT_EQ(found.outcome, RateSolution::Outcome::Found);
        // The solver can be exact and still miss the published rate, since the rounded payment
        // belongs to a slightly different one. Small loans suffer more from the same half cent, so
        // their rows allow more.
        EXPECT_NEAR(found.annualRatePercent, c.ratePercent, c.tolerance);
        // The rate found gives the payment back through the calculator's own formula.
        const auto payment =
            korvel::calculator::monthlyPayment(c.amount, found.annualRatePercent, c.months);
        ASSERT_TRUE(payment);
        // Much tighter than the check on the rate: for 733.76 it allows less than a tenth of a
        // cent.
        EXPECT_NEAR(*payment, c.payment, 1e-6 * c.payment);
    }
}

TEST(CliRateSolver, APaymentNoRateReachesHasNoAnswer) {
    // 360 payments of 200 come to 72,000: less than the amount at any rate of 0 % or more.
    EXPECT_EQ(solveRate(100000, 200, 360).outcome, RateSolution::Outcome::PaymentTooSmall);
    // 360 payments of 277.77 come to 99,997.20, just short of the amount. The published row with
    // 277.80 comes to 100,008 and so has a rate.
    EXPECT_EQ(solveRate(100000, 277.77, 360).outcome, RateSolution::Outcome::PaymentTooSmall);
    // Exactly the amount spread over the payments is 0 %.
    const RateSolution zero = solveRate(36000, 100, 360);
    EXPECT_EQ(zero.outcome, RateSolution::Outcome::Found);
    // Compared exactly: 360 payments of 100 are 36,000 with no interest at all, so the answer must
    // be 0 and not a tiny number near it.
    EXPECT_EQ(zero.annualRatePercent, 0);
}

TEST(CliRateSolver, FiguresThatAreNoLoanAreRefused) {
    // NaN needs its own row because every ordered comparison with it is false, so a check such as
    // amount <= 0 would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The first element names std::tuple, which fixes the type of the plain braces after it. It
    // has to stay first and hold doubles.
    for (const auto& [amount, payment, months] : {std::tuple{0.0, 100.0, 12.0},
                                                  {1000.0, 0.0, 12.0},
                                                  {1000.0, 100.0, 0.0},
                                                  {-1000.0, 100.0, 12.0},
                                                  {nan, 100.0, 12.0},
                                                  {1000.0, inf, 12.0}}) {
        SCOPED_TRACE(testing::Message() << amount << " " << payment << " " << months);
        EXPECT_EQ(solveRate(amount, payment, months).outcome, RateSolution::Outcome::Invalid);
    }
}

struct CalcCase {
    const char* name;
    // Only what follows "calc"; the test puts the command name in front.
    QStringList arguments;
    const char* out;
};

const CalcCase kCalc[] = {
    {"the rate",
     {"--amount", "100000", "--years", "30", "--payment", "733.76"},
     "Amount of Loan ($): 100000.00\nInterest Rate (%): 8.000\n"
     "Time in Loan: 30 years or 360 months\nMonthly Payment ($): 733.76\n"},
    {"the payment",
     {"--amount", "100000", "--rate", "8", "--months", "360"},
     "Amount of Loan ($): 100000.00\nInterest Rate (%): 8.000\n"
     "Time in Loan: 30 years or 360 months\nMonthly Payment ($): 733.76\n"},
    {"the amount",
     {"--rate", "7.5", "--years", "30", "--payment", "699.2145"},
     "Amount of Loan ($): 100000.00\nInterest Rate (%): 7.500\n"
     "Time in Loan: 30 years or 360 months\nMonthly Payment ($): 699.21\n"},
    {"the term, as the calculator's worked example",
     {"--amount", "100000", "--rate", "8", "--payment", "800"},
     "Amount of Loan ($): 100000.00\nInterest Rate (%): 8.000\n"
     "Time in Loan: 22.47 years or 269.66 months\nMonthly Payment ($): 800.00\n"},
    {"a fractional term",
     {"--amount", "1234.5", "--rate", "7.25", "--years", "2.5"},
     "Amount of Loan ($): 1234.50\nInterest Rate (%): 7.250\n"
     "Time in Loan: 2.50 years or 30 months\nMonthly Payment ($): 45.12\n"},
    {"the payment at 0 % is the straight one",
     {"--amount", "1000", "--rate", "0", "--months", "3"},
     "Amount of Loan ($): 1000.00\nInterest Rate (%): 0.000\n"
     "Time in Loan: 0.25 years or 3 months\nMonthly Payment ($): 333.33\n"},
    {"the term at 0 %",
     {"--amount", "1000", "--rate", "0", "--payment", "250"},
     "Amount of Loan ($): 1000.00\nInterest Rate (%): 0.000\n"
     "Time in Loan: 0.33 years or 4 months\nMonthly Payment ($): 250.00\n"},
    {"the amount at 0 %",
     {"--rate", "0", "--months", "10", "--payment", "50"},
     "Amount of Loan ($): 500.00\nInterest Rate (%): 0.000\n"
     "Time in Loan: 0.83 years or 10 months\nMonthly Payment ($): 50.00\n"},
};

TEST(CliCalc, SolvesTheOneUnknown) {
    for (const CalcCase& c : kCalc) {
        SCOPED_TRACE(c.name);
        const auto run = runCli(QStringList{"calc"} + c.arguments);
        // Prints the command's own message when the status is wrong, which usually gives the
        // reason.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliCalc, NoAnswerIsAMessageAndNeverANumber) {
    // A payment of 1000.00 fails just as 900.00 does: at 1 % a month the interest on 100,000 takes
    // all of it and the debt never shrinks. The singular wording is for exactly one payment, so
    // 1.50 takes the plural. In the last row 32767 payments of 1000000000000 come to about 3.3e16.
    struct Case {
        const char* name;
        QStringList arguments;
        const char* err;
    } const cases[] = {
        {"no rate reaches the payment",
         {"--amount", "100000", "--months", "360", "--payment", "200"},
         "korvel-cli calc: no interest rate makes 360 payments of 200.00 pay off 100000.00: "
         "together they come to less than the amount\n"},
        {"one payment is a payment, not payments",
         {"--amount", "1000", "--months", "1", "--payment", "100"},
         "korvel-cli calc: no interest rate makes 1 payment of 100.00 pay off 1000.00: "
         "it comes to less than the amount\n"},
        {"two payments",
         {"--amount", "1000", "--months", "2", "--payment", "100"},
         "korvel-cli calc: no interest rate makes 2 payments of 100.00 pay off 1000.00: "
         "together they come to less than the amount\n"},
        {"a fraction of payments is payments",
         {"--amount", "1000", "--months", "1.5", "--payment", "100"},
         "korvel-cli calc: no interest rate makes 1.50 payments of 100.00 pay off 1000.00: "
         "together they come to less than the amount\n"},
        {"the payment is below the first month's interest",
         {"--amount", "100000", "--rate", "12", "--payment", "900"},
         "korvel-cli calc: a monthly payment of 900.00 never pays off the loan: the first "
         "month's interest is 1000.00\n"},
        {"the payment only just meets the interest",
         {"--amount", "100000", "--rate", "12", "--payment", "1000"},
         "korvel-cli calc: a monthly payment of 1000.00 never pays off the loan: the first "
         "month's interest is 1000.00\n"},
        {"an amount past what an amount of money holds",
         {"--rate", "0", "--months", "32767", "--payment", "1000000000000"},
         "korvel-cli calc: the answer is too large for an amount of money\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = runCli(QStringList{"calc"} + c.arguments);
        // Status 1 and not 2: the arguments are well formed, but the loan they describe has no
        // answer.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace
