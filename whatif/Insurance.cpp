#include "whatif/Insurance.h"

#include "whatif/Comparison.h"
#include "whatif/PercentOf.h"

#include <cmath>
#include <cstdint>

namespace korvel {

namespace {

// A period on the day a monthly payment falls on lies at that month's position, as near as the
// days' arithmetic gives it.
constexpr double kSameMonth = 1e-9;

}  // namespace

Currency monthlyInsurance(Currency loanAmount, const Insurance& insurance) {
    return percentInCents(loanAmount, insurance.rate, 12);
}

bool insuranceEndsAt(Currency balance, const Insurance& insurance) {
    if (balance <= Currency()) return true;
    // The share of the home value in ten-thousandths, rounded down: a balance, a whole number
    // of them, is at most the exact share exactly when it is at most that.
    const std::int64_t share =
        productOver(insurance.homeValue.raw(), insurance.endsAt.raw(), 100 * Currency::kScale)
            .quotient;
    return balance.raw() <= share;
}

std::optional<InsuranceFigures> insuranceOf(const std::vector<BalancePoint>& balance, bool biweekly,
                                            Currency loanAmount, Currency totalPaid,
                                            const Insurance& insurance) {
    InsuranceFigures figures;
    int months = 0;
    if (insuranceEndsAt(loanAmount, insurance)) {
        figures.endsAfter = 0;
    } else {
        for (std::size_t i = 0; i < balance.size(); ++i) {
            const BalancePoint& point = balance[i];
            months = int(std::ceil(point.position - kSameMonth));
            if (insuranceEndsAt(point.balance, insurance)) {
                figures.endsAfter = biweekly ? int(i) + 1 : int(std::lround(point.position));
                break;
            }
        }
    }
    const std::optional<Currency> paid =
        Currency::multiply(monthlyInsurance(loanAmount, insurance), Currency::fromUnits(months));
    const std::optional<Currency> total = paid ? Currency::add(totalPaid, *paid) : std::nullopt;
    if (!total) return std::nullopt;
    figures.paid = *paid;
    figures.totalCost = *total;
    return figures;
}

}  // namespace korvel
