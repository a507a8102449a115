#pragma once

#include <optional>

namespace korvel::loanmath {

// The interest rate of a fixed-rate loan, which no closed formula gives: found by Newton's
// method, kept inside a bracket that always holds the answer (a step that would leave it is
// replaced by halving the bracket). The loan calculator's formulas give the other unknowns.
struct RateSolution {
    enum class Outcome {
        Found,
        // The payments add up to less than the amount: no rate of 0 % or more pays it off.
        PaymentTooSmall,
        // The iteration did not settle on a rate that reproduces the payment.
        NoConvergence,
        // An amount, a payment or a term that is not a positive finite number.
        Invalid,
    };
    Outcome outcome = Outcome::Invalid;
    double annualRatePercent = 0;  // when found
};

// The annual rate in percent at which `payment` a month pays off `amount` in `months` payments
// (need not be whole).
RateSolution solveRate(double amount, double payment, double months);

// The payment at a monthly rate (0.01 = 1 % a month), in a form that stays accurate for rates
// near zero; the limit amount ÷ months at zero.
double paymentAtMonthlyRate(double amount, double monthlyRate, double months);

}  // namespace korvel::loanmath
