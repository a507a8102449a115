// The time in loan is one logarithm quotient, ln(q) / ln(1200 / (1200 + r)), taken by the loan
// calculator (years, then months = years × 12) and by the whole-loan summary (months, then
// years = months ÷ 12). Each must give what its own expression gave before the quotient was
// shared, to the last bit: a moved bit shows in a typed-back term or in the interest saved.

#include "calculator/CalculatorFormulas.h"
#include "schedule/LoanMath.h"
#include "schedule/WholeLoanSummary.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace korvel {
namespace {

struct Loan {
    double amount;
    double rate;
    double payment;
};

// The calculator's expression as it was written out in full.
double calculatorYears(const Loan& l) {
    const double q = 1 - (l.amount * l.rate) / (1200 * l.payment);
    return std::log(q) / std::log(1200 / (1200 + l.rate)) / 12;
}

// The whole-loan summary's expression as it was written out in full.
double summaryYears(const Loan& l) {
    const double months = std::log(1.0 - l.amount * l.rate / (1200.0 * l.payment)) /
                          std::log(1200.0 / (1200.0 + l.rate));
    return months / 12.0;
}

std::uint64_t bitsOf(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// The loans worth naming, then loans from a cent to ten million at rates from a millionth of a
// percent to 200 %, paying from just over the first month's interest to eleven times it.
std::vector<Loan> loans() {
    std::mt19937_64 random(20260314);
    auto logUniform = [&](double low, double high) {
        return std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    std::vector<Loan> out = {
        {100000, 7.5, 699.2145},         // the 30-year example
        {100000, 8, 733.76},             // the calculator's worked example
        {10000, 7.5, 450},               // a short loan
        {0.01, 0.000001, 0.01},          // a cent, nearly no interest
        {1e7, 200, 1666666.67},          // interest just under the payment
        {36000, 1e-9, 100},              // a rate that still moves 1200 + r
        {250000, 3.125, 1071.4286},      // rounded payment of a typed loan
        {999999.99, 19.99, 16658.3333},  // payment barely past the interest
    };
    for (int i = 0; i < 4000; ++i) {
        const double amount = logUniform(0.01, 1e7);
        const double rate = logUniform(1e-6, 200);
        const double payment = amount * rate / 1200 * (1 + logUniform(1e-6, 10));
        out.push_back({amount, rate, payment});
    }
    return out;
}

TEST(TimeInLoanFormula, TheCalculatorKeepsItsYearsAndMonthsToTheBit) {
    for (const Loan& l : loans()) {
        SCOPED_TRACE(testing::Message()
                     << l.amount << " at " << l.rate << " % paying " << l.payment);
        const auto t = calculator::timeInLoan(l.amount, l.rate, l.payment);
        ASSERT_TRUE(t && t->payable);
        const double years = calculatorYears(l);
        EXPECT_EQ(bitsOf(t->years), bitsOf(years));
        EXPECT_EQ(bitsOf(t->months), bitsOf(years * 12));
    }
}

TEST(TimeInLoanFormula, TheSummaryKeepsItsYearsToTheBit) {
    for (const Loan& l : loans()) {
        SCOPED_TRACE(testing::Message()
                     << l.amount << " at " << l.rate << " % paying " << l.payment);
        EXPECT_EQ(bitsOf(loanmath::paymentsToPayOff(l.amount, l.rate, l.payment) / 12.0),
                  bitsOf(summaryYears(l)));
    }
    // Where the payment never pays the loan off, the quotient has no value, as before.
    EXPECT_TRUE(std::isnan(loanmath::paymentsToPayOff(100000, 7.5, 600)));
}

// A working file of the header and the first row, which is all the summary's term is read from.
QByteArray firstRowFile(const char* amount, const char* rate, const char* payment) {
    return QByteArray("\"Loan Name: \",\"\"\r\n\"Amount of Loan ($): \",") + amount +
           "\r\n\"Initial Interest Rate (%): \"," + rate +
           "\r\n\"Years in Loan: \",30\r\n\"Loan Starting Date: \",#1997-01-15#\r\n"
           "\"Year 1\",\"Payment 1\",#1997-02-15#," +
           rate + "," + payment + ",0,0,0,0\r\n";
}

// Through the file: the amount as Currency, the rate as Single and the payment as Currency, each
// turned into Double as the scan turns them.
TEST(TimeInLoanFormula, TheSummaryOfAFileKeepsItsTermToTheBit) {
    struct Case {
        const char* amount;
        const char* rate;
        const char* payment;
    };
    const Case cases[] = {
        {"100000", "7.5", "699.2145"},        {"10000", "7.123456", "450.5"},
        {"250000", "3.125", "1071.4286"},     {"5000", "0.1", "5000"},
        {"999999.99", "19.99", "16658.3333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const PlainScan scan = scanBesidePlainSchedule(firstRowFile(c.amount, c.rate, c.payment));
        ASSERT_TRUE(scan.loanAmount && scan.first && scan.first->rate() && scan.first->payment());
        const Loan loan{scan.loanAmount->toDouble(), double(*scan.first->rate()),
                        scan.first->payment()->toDouble()};
        EXPECT_EQ(bitsOf(scan.firstPlainYears), bitsOf(summaryYears(loan)));
    }
}

}  // namespace
}  // namespace korvel
