/*
 * Compares the loan as scheduled with a plain one that has no extra payments, to find the interest
 * saved. The first pass over the file sums the actual interest while running the plain balance
 * beside it, and remembers the last row. The second pass checks whether the rate ever changed and
 * loads the loan amount into the state. summarizeWholeLoan combines the two and leaves the last
 * row's values in the shared state.
 */
#include "yearitem/WholeLoanSummary.h"

#include "engine/LoanState.h"
#include "engine/WorkFile.h"
#include "yearitem/ScheduleRow.h"

#include <cmath>

namespace korvel {

namespace {

void assignIfFinite(double& target, double value) {
    // A rate of 0 turns both formulas that use this into 0/0; the target then keeps its earlier
    // value.
    if (std::isfinite(value)) target = value;
}

// The plain schedule's total payments: every row scanned plus the months of the term after the
// last row, at the last plain payment.
struct PlainScan {
    Currency interestTotal;
    double plainTotal = 0;
    double firstPlainYears = 0;
    std::optional<ScheduleRow> last;
};

PlainScan scanBesidePlainSchedule(const QByteArray& workFile) {
    PlainScan scan;
    RecordReader reader(workFile);
    const workfile::Header header = workfile::readHeader(reader);
    double plainBalance = 0;
    if (header.amount()) {
        if (const auto amount = header.amount()->toCurrency()) plainBalance = amount->toDouble();
    }
    double rate = 0, payment = 0, plainYears = 0, plainPayment = 0;
    auto addInterest = [&scan](const ScheduleRow& row) {
        if (const auto interest = row.interest()) {
            if (const auto sum = Currency::add(scan.interestTotal, *interest)) {
                scan.interestTotal = *sum;
            }
        }
    };

    bool ended = false;
    while (!ended) {
        std::optional<ScheduleRow> row = readRow(reader);
        if (!row) break;
        if (const auto r = row->rate()) rate = double(*r);
        if (const auto p = row->payment()) payment = p->toDouble();
        if (row->yearLabel() == QLatin1String("Year 1")) {
            // The term the first payment would need at the first rate, in years (a fraction).
            const double months = std::log(1.0 - plainBalance * rate / (1200.0 * payment)) /
                                  std::log(1200.0 / (1200.0 + rate));
            // For 100000 at 6 % and 600 a month: ln(0.16667) / ln(1200/1206) is about 359.25
            // months, or 29.94 years.
            assignIfFinite(plainYears, months / 12.0);
            scan.firstPlainYears = plainYears;
        }
        addInterest(*row);
        // Worked out afresh every twelve rows from the plain balance, the current rate and the
        // years left, so a changed rate alters the plain payment only at the next group of twelve.
        assignIfFinite(plainPayment,
                       (plainBalance * rate / 1200.0) /
                           (1.0 - 1.0 / std::pow(1.0 + rate / 1200.0, 12.0 * plainYears)));
        for (int k = 0; k < 12; ++k) {
            // The outer loop has already read the group's first row and added its interest;
            // reading again at k = 0 would skip a row.
            if (k > 0) {
                row = readRow(reader);
                if (!row) {
                    ended = true;
                    break;
                }
                if (const auto r = row->rate()) rate = double(*r);
                addInterest(*row);
            }
            // Dividing by 1200 turns a yearly percentage into a monthly fraction: 100000 at 6 %
            // bears 500, so a payment of 600 lowers the balance to 99900.
            const double plainInterest = plainBalance * rate / 1200.0;
            plainBalance -= plainPayment - plainInterest;
            scan.plainTotal += plainPayment;
            scan.last = row;
            if (reader.atEnd()) {
                ended = true;
                break;
            }
        }
        plainYears -= 1;
    }

    if (scan.last) {
        const workfile::TermUnit unit = workfile::termUnitOf(header.termLabel());
        const std::optional<int> lastNumber = scan.last->paymentNumber();
        if (header.termValue() && lastNumber) {
            if (const auto term = header.termValue()->toDouble()) {
                // A term of 30 years is 360 months; if the last row is payment 300, sixty more
                // plain payments are added. A unit other than years counts as months.
                const double months = unit == workfile::TermUnit::Years ? 12.0 * *term : *term;
                scan.plainTotal += (months - *lastNumber) * plainPayment;
            }
        }
    }
    return scan;
}

// Whether no row between the first and the last carries a rate other than the header's initial
// rate (both as Single); also gives the first row's payment.
bool keepsOneRate(const QByteArray& workFile, LoanState& state, double& firstPayment) {
    RecordReader reader(workFile);
    const workfile::Header header = workfile::readHeader(reader);
    if (header.amount()) {
        // Set whatever the function returns; summarizeWholeLoan needs the amount for its figures.
        if (const auto amount = header.amount()->toCurrency()) state.LoanAmount = *amount;
    }
    const std::optional<float> initialRate =
        header.rate() ? header.rate()->toSingle() : std::nullopt;
    const std::optional<ScheduleRow> first = readRow(reader);
    if (!first) return false;
    if (const auto p = first->payment()) firstPayment = p->toDouble();
    for (;;) {
        const std::optional<ScheduleRow> row = readRow(reader);
        // The end is tested before the rate, which is what exempts the last row from the
        // comparison.
        if (!row || reader.atEnd()) return true;
        const std::optional<float> rate = row->rate();
        // A rate that does not convert, in the row or in the header, counts as a change.
        if (!rate || !initialRate || *rate != *initialRate) return false;
    }
}

}  // namespace

WholeLoanFigures summarizeWholeLoan(const QByteArray& workFile, LoanState& state) {
    PlainScan scan = scanBesidePlainSchedule(workFile);
    double firstPayment = 0;
    if (keepsOneRate(workFile, state, firstPayment)) {
        // With one rate throughout, the total follows directly from the first payment and replaces
        // the row-by-row sum: 359.25 months at 600 make about 215550.
        scan.plainTotal = scan.firstPlainYears * 12.0 * firstPayment;
    }

    WholeLoanFigures figures;
    figures.interestTotal = scan.interestTotal;
    figures.totalPayment = Currency::add(scan.interestTotal, state.LoanAmount);
    // Must follow keepsOneRate, which fills LoanAmount. A plain total of 215550 against 90000
    // interest on 100000 borrowed gives 25550 saved.
    figures.saved = scan.plainTotal - scan.interestTotal.toDouble() - state.LoanAmount.toDouble();
    // Without any row the label and date stay unset, and the state's row values are left alone.
    if (scan.last) {
        figures.lastYearLabel = scan.last->yearLabel();
        figures.lastDate = scan.last->date();
        scan.last->keepIn(state);
    }
    return figures;
}

}  // namespace korvel
