#pragma once

#include "numbers/Currency.h"

#include <optional>
#include <vector>

namespace korvel {

struct BalancePoint;

// Mortgage insurance, set once for every column of a comparison. Each month it charges `rate`
// percent a year of the loan amount: rate ÷ 12 percent of it, rounded to cents with ties to even,
// the same charge every month. It is charged for each month up to and including the one of the
// payment after which it ends: the first payment whose balance is at most `endsAt` percent of
// `homeValue` (this program's rule; a lender may follow its own). A loan whose amount is already
// at most that share is never charged.
struct Insurance {
    Currency homeValue;
    // Percentages, held as Currency to keep them exact (to four decimals).
    Currency rate;
    Currency endsAt = Currency::fromUnits(78);

    friend bool operator==(const Insurance&, const Insurance&) = default;
};

// What the insurance comes to in one column.
struct InsuranceFigures {
    Currency paid;
    // The payment after which it ends; 0 when it is never charged; none when the balance stays
    // above the share at every payment the column has.
    std::optional<int> endsAfter;
    // The column's total paid and the insurance.
    Currency totalCost;
};

// The charge of one month on a loan of `loanAmount`.
Currency monthlyInsurance(Currency loanAmount, const Insurance& insurance);

// Whether `balance` is at most the insurance's share of the home value, exactly.
bool insuranceEndsAt(Currency balance, const Insurance& insurance);

// The insurance of a column whose balance after each payment is `balance`; `biweekly` when its
// payments are 14-day periods, which are counted one by one while the charge goes by the month
// each falls in. None when a sum leaves Currency's range.
std::optional<InsuranceFigures> insuranceOf(const std::vector<BalancePoint>& balance, bool biweekly,
                                            Currency loanAmount, Currency totalPaid,
                                            const Insurance& insurance);

}  // namespace korvel
