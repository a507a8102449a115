#include "schedule/LoanMath.h"

#include <cmath>

namespace korvel::loanmath {

double paymentAtMonthlyRate(double amount, double monthlyRate, double months) {
    if (monthlyRate == 0) return amount / months;
    // 1 − (1 + r)^−n without the cancellation of the plain form at small r.
    const double factor = -std::expm1(-months * std::log1p(monthlyRate));
    return amount * monthlyRate / factor;
}

namespace {

// d/dr of amount × r / (1 − (1 + r)^−n).
double paymentSlope(double amount, double r, double months) {
    const double discount = std::exp(-months * std::log1p(r));  // (1 + r)^−n
    const double factor = -std::expm1(-months * std::log1p(r));
    const double factorSlope = months * discount / (1 + r);
    return amount * (factor - r * factorSlope) / (factor * factor);
}

bool positiveFinite(double x) {
    return std::isfinite(x) && x > 0;
}

}  // namespace

RateSolution solveRate(double amount, double payment, double months) {
    using Outcome = RateSolution::Outcome;
    if (!positiveFinite(amount) || !positiveFinite(payment) || !positiveFinite(months)) {
        return {Outcome::Invalid, 0};
    }
    // The payment rises steadily with the rate, from amount ÷ months at 0 %.
    const double straight = amount / months;
    if (payment < straight * (1 - 1e-15)) return {Outcome::PaymentTooSmall, 0};
    if (payment <= straight * (1 + 1e-15)) return {Outcome::Found, 0};

    // f(lo) < 0 < f(hi): at r = payment ÷ amount the interest alone is the payment.
    double lo = 0;
    double hi = payment / amount;
    auto f = [&](double r) { return paymentAtMonthlyRate(amount, r, months) - payment; };

    // Start from the line through the payment at 0 % with the slope there: (n + 1) ÷ 2n × amount.
    double r = 2 * (payment * months - amount) / (amount * (months + 1));
    if (!(r > lo && r < hi)) r = (lo + hi) / 2;
    for (int i = 0; i < 200; ++i) {
        const double value = f(r);
        if (!std::isfinite(value)) break;
        if (value == 0) break;
        if (value < 0) {
            lo = r;
        } else {
            hi = r;
        }
        const double slope = paymentSlope(amount, r, months);
        double next = r - value / slope;
        if (!std::isfinite(next) || !(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        const bool settled = std::fabs(next - r) <= 1e-15 * r || hi - lo <= 1e-15 * hi;
        r = next;
        if (settled) break;
    }
    // Never hand back a rate that does not give the payment.
    const double check = paymentAtMonthlyRate(amount, r, months);
    if (!std::isfinite(check) || std::fabs(check - payment) > 1e-9 * payment) {
        return {Outcome::NoConvergence, 0};
    }
    return {Outcome::Found, 1200 * r};
}

}  // namespace korvel::loanmath
