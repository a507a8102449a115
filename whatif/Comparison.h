#pragma once

#include "numbers/Currency.h"
#include "whatif/Insurance.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class QLocale;

namespace korvel {

// One "what if" set against the working loan. Each starts from the working loan's own schedule:
// its rows before `payment` stand as they are, and from there on it runs at the rate of the row
// it starts at (a refinance: at its new rate).
struct Scenario {
    enum class Kind {
        // `amount` more every month from payment `payment` to the end of the loan: the schedule
        // an extra payment every month writes.
        ExtraMonthly,
        // `amount` once, as the extra payment of payment `payment`.
        LumpSum,
        // A new rate `rate` from payment `payment` on: the balance left, with the costs when they
        // are rolled in, borrowed anew over `termMonths` (or the months of the term that are
        // left), as a new loan computes its payment and interest.
        Refinance,
        // Half of each month's payment every 14 days from 14 days after the start; interest at
        // the rate ÷ 26 for each 14 days. Rounded as the later years of an Update round it; each
        // period at the rate of the month it falls in, each month's stored extra payment paid
        // with the first period of that month; the last payment takes only what is left.
        Biweekly,
        // `amount` once as the extra payment of payment `payment`, then the balance it leaves
        // borrowed anew at that payment's rate over the months of the term that are left: the
        // loan ends when it would have, with a lower payment.
        Recast,
        // `amount` added to the extra payment of payment `payment` and of every twelfth payment
        // after it, to the end of the loan.
        ExtraYearly,
        // One twelfth of each month's payment (to the ten-thousandth, ties to even; the month's
        // payment after a rate change) added to its extra payment every month, with `fee` paid
        // each month on top.
        BiweeklyPlan,
    };
    Kind kind = Kind::ExtraMonthly;
    Currency amount;  // ExtraMonthly, LumpSum, Recast, ExtraYearly
    float rate = 0;   // Refinance: percent a year
    // ExtraMonthly, ExtraYearly, Refinance: the first payment; LumpSum, Recast: the payment; 1 else
    int payment = 1;
    // Refinance: the rate as typed, in the record form (a period, no grouping), which the new
    // loan's payment is worked out from; empty: the rate's own record text.
    QString rateText = QString();
    // ExtraMonthly: the last payment it is added to; 0 to the end of the loan.
    int lastPayment = 0;
    // BiweeklyPlan: what the plan charges each month.
    Currency fee = Currency();
    // Refinance: the new loan's term in months; 0 keeps the months of the term that are left.
    int termMonths = 0;
    // Refinance: its closing costs, and its points in percent of the balance refinanced (held as
    // Currency, to four decimals); `rolled` adds both to the balance borrowed, else they are
    // paid in cash.
    Currency closingCosts = Currency();
    Currency points = Currency();
    bool rolled = false;

    friend bool operator==(const Scenario&, const Scenario&) = default;
};

// The balance after one payment, where the balance chart's month axis has it: 0 is the start,
// m the month of payment m; a biweekly payment lies between, by the days it falls on.
struct BalancePoint {
    double position = 0;
    Currency balance;
};

// What one column of the comparison shows: the working loan, or one scenario.
struct ComparisonColumn {
    std::optional<Scenario> scenario;  // none for the working loan
    // The regular payment: payment 1's for the working loan; the working loan's at the scenario's
    // payment for the others (with the extra amount for ExtraMonthly), the new one for Refinance,
    // half the monthly one for Biweekly, the monthly one and its twelfth for BiweeklyPlan.
    Currency payment;
    int payments = 0;  // how many payments the schedule has
    // When the last payment falls; none without a start date, or when the loan is not paid off.
    std::optional<QDate> payoffDate;
    // The month of the last payment, counted from the start as the payment numbers count: the
    // last payment's number; for Biweekly the month its last payment falls in. None when the
    // loan is not paid off.
    std::optional<int> payoffMonth;
    Currency interest;  // all the interest paid
    // Recast: the new loan's first payment; none where nothing is left to borrow anew.
    std::optional<Currency> paymentAfterRecast;
    // BiweeklyPlan: its fee for each payment, which the total paid holds.
    Currency fees;
    // Refinance: its closing costs and points together, which the total paid holds; and the
    // break-even payment, the first from the refinance on at which what has been paid since (the
    // costs paid in cash included) and the balance left come to less than the working loan's;
    // none when there is none by the later of the two payoffs.
    std::optional<Currency> refinanceCosts;
    std::optional<int> breakEven;
    // The interest and the loan amount, as the yearly window's Entire Loan adds them; less what
    // is left when the loan is not paid off; a biweekly plan's fees or a refinance's costs on top.
    Currency totalPaid;
    // False when a balance, an interest part or a total would leave Currency's range at some
    // row, or a payment does not cover its month's interest: no figure of the column stands.
    bool computable = true;
    // The balance reaches 0 within the term, or what is left at its end is less than a payment
    // (the rounding of a level payment).
    bool paidOff = false;
    // Against the working loan (the working loan's own column has none): its interest less this
    // column's, and its payoff month less this column's. Either can be negative; none where
    // either column cannot be computed, and no months where either is not paid off.
    std::optional<Currency> interestSaved;
    std::optional<int> monthsSaved;
    // The balance after every payment, in order.
    std::vector<BalancePoint> balance;
    // What the comparison's mortgage insurance comes to in this column; none without insurance
    // or when the column cannot be computed.
    std::optional<InsuranceFigures> insurance;
};

struct Comparison {
    std::optional<Currency> loanAmount;
    std::optional<QDate> start;
    // The mortgage insurance every column pays, when one is given.
    std::optional<Insurance> insurance;
    // The working loan first, then the scenarios in the order given.
    std::vector<ComparisonColumn> columns;

    // No working loan to compare: the file is missing, empty or has no row.
    bool empty() const { return columns.empty(); }
};

// The working loan in `workFile` beside each scenario, computed by the schedule arithmetic the
// commands use (an ExtraMonthly or LumpSum column is the file an extra payment every month from
// that payment, to the end or to that payment alone, would write). Changes no file. A file that
// is not a working loan, or has no row, gives an empty comparison.
Comparison compareScenarios(const QByteArray& workFile, const std::vector<Scenario>& scenarios,
                            const QLocale& locale);
// The same, each column with what `insurance` comes to in it.
Comparison compareScenarios(const QByteArray& workFile, const std::vector<Scenario>& scenarios,
                            const std::optional<Insurance>& insurance, const QLocale& locale);

// The texts the window and `korvel-cli compare` show.
struct ComparisonTable {
    // Above each column: "Working loan", then each scenario's title.
    std::vector<QString> headers;
    struct Row {
        QString label;               // "Payment", "Number of payments", ...
        std::vector<QString> cells;  // one per column
        // One of the insurance's rows, which have no figure without insurance.
        bool insurance = false;
    };
    std::vector<Row> rows;
};

// What each kind does, in one sentence shown wherever the kinds are offered: the window's help
// line, korvel-cli compare --help and the instructions window.
QString scenarioRule(Scenario::Kind kind);
// How the mortgage insurance is charged and when it ends, in one sentence, as korvel-cli compare
// --help states it (the script language's guide gives the same rule).
QString insuranceRule();
// The kind as the window's list and the instructions name it: "Extra every month", ...
QString scenarioKindTitle(Scenario::Kind kind);

// A number of months as the "Time saved" row writes it: "8 years 2 months", "1 month".
QString monthsText(int months);

// What a column shows in place of every figure that cannot be computed.
QString cannotBeComputedText();

// A scenario as a column title: "$200.00 more a month from payment 1", "$10,000.00 at payment
// 60", "5% from payment 61", "Biweekly".
QString scenarioTitle(const Scenario& scenario, const QLocale& locale);
ComparisonTable comparisonTable(const Comparison& comparison, const QLocale& locale);

// The number of the schedule's last payment; `fallback` (the term's months) when there is no
// row. The end of the loan an extra payment every month runs to by default.
int lastPaymentOf(const QByteArray& workFile, int fallback);
// The loan's last payment, the number of the working file's last row (their count where it has
// none): the bound of every payment a what-if names. 0 when the file is no loan file or has no
// row.
int lastRowOf(const QByteArray& workFile);

}  // namespace korvel
