#pragma once

#include "schedule/WholeLoanSummary.h"
#include "workfile/LoanValues.h"

#include <gtest/gtest.h>

namespace korvel {

// Every shared loan variable the same, to the last bit: what two ways of reaching one schedule
// must leave for the next calculation.
inline void expectSameLoanValues(const LoanValues& a, const LoanValues& b) {
    EXPECT_EQ(a.CurrentRate, b.CurrentRate);
    EXPECT_EQ(a.LoanYears, b.LoanYears);
    EXPECT_EQ(a.LoanMonths, b.LoanMonths);
    EXPECT_EQ(a.MonthlyPayment, b.MonthlyPayment);
    EXPECT_EQ(a.MonthInterest, b.MonthInterest);
    EXPECT_EQ(a.MonthPrincipal, b.MonthPrincipal);
    EXPECT_EQ(a.MonthExtra, b.MonthExtra);
    EXPECT_EQ(a.Balance, b.Balance);
    EXPECT_EQ(a.LoanAmount, b.LoanAmount);
    EXPECT_EQ(a.PaymentDate, b.PaymentDate);
    EXPECT_EQ(a.LoanNameValue, b.LoanNameValue);
}

// The Entire Loan figures and the variables they leave, the same.
inline void expectSameWholeLoan(const WholeLoanResult& a, const WholeLoanResult& b) {
    EXPECT_EQ(a.figures.interestTotal, b.figures.interestTotal);
    EXPECT_EQ(a.figures.totalPayment, b.figures.totalPayment);
    EXPECT_EQ(a.figures.saved, b.figures.saved);
    EXPECT_EQ(a.figures.lastYearLabel, b.figures.lastYearLabel);
    EXPECT_EQ(a.figures.lastDate, b.figures.lastDate);
    expectSameLoanValues(a.values, b.values);
}

}  // namespace korvel
