#pragma once

#include <optional>

namespace korvel::calculator {

// The three fixed-rate loan formulas of the calculator, in double precision and in the order
// of operations they are written in. Each fails (no value) where the arithmetic has no value:
// a division by zero, a result too large for a double, a power or logarithm with no real value.
// At a rate of 0, where the formulas are 0 / 0, each gives its limit: no interest at all.
// R is the annual rate in percent, N the number of monthly payments (need not be whole).

std::optional<double> monthlyPayment(double P, double R, double N);
std::optional<double> loanAmount(double M, double R, double N);

// The time in loan that pays off P at rate R with payment M, or the minimum payment when M
// never pays it off (M no more than the first month's interest; at 0 %, M of 0 or less).
struct TimeInLoan {
    bool payable = false;
    double years = 0;           // when payable
    double months = 0;          // when payable
    double minimumPayment = 0;  // when not payable
};
std::optional<TimeInLoan> timeInLoan(double P, double R, double M);

}  // namespace korvel::calculator
