#pragma once

#include <cmath>
#include <optional>

namespace korvel::loanmath {

// Whether a loan's growth over `months` months, growth^n, is exactly 1 with n > 0: a rate of 0, or
// one too small to move 1 + r / 1200. There the closed formulas divide 0 by 0 (or a tiny number
// by 0), and their limits at 0 % stand in: no interest, the balance paid off in equal parts.
inline bool noGrowth(double power, double months) {
    return power == 1 && months > 0;
}

// IEEE double arithmetic, step by step: a step without a value gives an infinity or a NaN, which
// the caller's conversion to Currency then refuses.
struct PlainSteps {
    double mul(double a, double b) { return a * b; }
    double div(double a, double b) { return a / b; }
    double sub(double a, double b) { return a - b; }
    double add(double a, double b) { return a + b; }
    double pow(double base, double exponent) { return std::pow(base, exponent); }
    double ln(double a) { return std::log(a); }
};

// The level payment that pays off `balance` in `months` payments at `ratePercent` a year:
// (B × r / 1200) / (1 − 1 / growth^n), in this order of operations, with `growth` = 1 + r / 1200
// as the caller holds it (the yearly window keeps it in single precision, which moves the fourth
// decimal). Where there is no growth, B / n. `steps` carries out the arithmetic, so that the loan
// calculator can check every step; the schedules take PlainSteps.
template <class Steps>
double levelPayment(Steps& steps, double balance, double ratePercent, double growth,
                    double months) {
    const double power = steps.pow(growth, months);
    if (noGrowth(power, months)) return steps.div(balance, months);
    const double interest = steps.div(steps.mul(balance, ratePercent), 1200);
    return steps.div(interest, steps.sub(1, steps.div(1, power)));
}

inline double levelPayment(double balance, double ratePercent, double growth, double months) {
    PlainSteps steps;
    return levelPayment(steps, balance, ratePercent, growth, months);
}

// Whether 1200 / (1200 + r) is exactly 1: a rate of 0, or one too small to move 1200 + r. There
// both logarithms of paymentsToPayOff are 0, and the limit, balance over payment, stands in.
inline bool noGrowthAtRate(double ratePercent) {
    return 1200 / (1200 + ratePercent) == 1;
}

// The share of the first payment that goes to principal: q = 1 − (B × r) / (1200 × M).
template <class Steps>
double principalShare(Steps& steps, double balance, double ratePercent, double payment) {
    return steps.sub(1, steps.div(steps.mul(balance, ratePercent), steps.mul(1200, payment)));
}

// How many monthly payments (a fraction) pay a loan off, from the first payment's principal share
// q: ln(q) / ln(1200 / (1200 + r)), in this order of operations. A caller turns it into years and
// months in its own order (÷ 12, × 12), each of which rounds.
template <class Steps>
double paymentsToPayOff(Steps& steps, double principalShare, double ratePercent) {
    return steps.div(steps.ln(principalShare),
                     steps.ln(steps.div(1200, steps.add(1200, ratePercent))));
}

// The same in plain IEEE arithmetic, from the balance, the rate and the payment.
inline double paymentsToPayOff(double balance, double ratePercent, double payment) {
    PlainSteps steps;
    return paymentsToPayOff(steps, principalShare(steps, balance, ratePercent, payment),
                            ratePercent);
}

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
