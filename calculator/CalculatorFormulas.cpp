#include "calculator/CalculatorFormulas.h"

#include "schedule/LoanMath.h"

#include <cmath>

namespace korvel::calculator {

namespace {

// Arithmetic that remembers whether any step had no value, so that a formula can be written
// out plainly and checked once at the end. Every intermediate result must be finite: an
// infinity is an overflow, a NaN a step without a real value.
class Steps {
public:
    double mul(double a, double b) { return check(a * b); }
    double add(double a, double b) { return check(a + b); }
    double sub(double a, double b) { return check(a - b); }
    double div(double a, double b) {
        if (b == 0) failed_ = true;
        return check(a / b);
    }
    double pow(double base, double exponent) { return check(std::pow(base, exponent)); }
    double ln(double a) {
        if (!(a > 0)) failed_ = true;
        return check(std::log(a));
    }

    std::optional<double> result(double value) const {
        if (failed_) return std::nullopt;
        return value;
    }
    bool failed() const { return failed_; }

private:
    double check(double value) {
        if (!std::isfinite(value)) failed_ = true;
        return value;
    }
    bool failed_ = false;
};

}  // namespace

std::optional<double> monthlyPayment(double P, double R, double N) {
    Steps s;
    // (P × R / 1200) / (1 − 1 / (1 + R / 1200)^N); P / N at 0 %.
    const double growth = s.add(1, s.div(R, 1200));
    return s.result(loanmath::levelPayment(s, P, R, growth, N));
}

std::optional<double> loanAmount(double M, double R, double N) {
    Steps s;
    // M / ((R / 1200) / (1 − 1 / (1 + R / 1200)^N))
    const double rate = s.div(R, 1200);
    const double power = s.pow(s.add(1, rate), N);
    // At 0 %: N payments of M with no interest.
    if (loanmath::noGrowth(power, N)) return s.result(s.mul(M, N));
    const double factor = s.sub(1, s.div(1, power));
    return s.result(s.div(M, s.div(rate, factor)));
}

std::optional<TimeInLoan> timeInLoan(double P, double R, double M) {
    Steps s;
    auto unpayable = [&]() -> std::optional<TimeInLoan> {
        const double minimum = s.div(s.mul(P, R), 1200);
        if (s.failed()) return std::nullopt;
        return TimeInLoan{false, 0, 0, minimum};
    };
    auto payable = [&](double years, double months) -> std::optional<TimeInLoan> {
        if (s.failed()) return std::nullopt;
        return TimeInLoan{true, years, months, 0};
    };
    // At 0 % (or a rate too small to move 1200 + R) both logarithms of the term are 0: P / M
    // months, and a payment of 0 or less never pays the loan off.
    if (loanmath::noGrowthAtRate(R)) {
        if (!(M > 0)) return unpayable();
        const double months = s.div(P, M);
        return payable(s.div(months, 12), months);
    }
    // The share of the first payment that goes to principal.
    const double q = loanmath::principalShare(s, P, R, M);
    if (s.failed()) return std::nullopt;
    // The payment does not get past the first month's interest. At q = 0 it only keeps pace with
    // it, which never pays the loan off either (and ln(0) has no value).
    if (q <= 0) return unpayable();
    // years = ln(q) / ln(1200 / (1200 + R)) / 12, then months = years × 12
    const double years = s.div(loanmath::paymentsToPayOff(s, q, R), 12);
    return payable(years, s.mul(years, 12));
}

}  // namespace korvel::calculator
