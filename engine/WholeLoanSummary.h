#pragma once

#include "engine/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

namespace korvel {

struct LoanState;

// The figures of the "Entire Loan" panel, from the working file alone.
struct WholeLoanFigures {
    Currency interestTotal;
    std::optional<Currency> totalPayment;  // interest total + loan amount
    // What the same loan would have cost in interest without its extra payments, minus what it
    // costs: the plain schedule's payments less the file's interest and the loan amount.
    double saved = 0;
    QString lastYearLabel;
    std::optional<QDate> lastDate;
};

// Scans the schedule beside a plain schedule without extra payments (same rates month by month,
// its payment recomputed every loan year), noting whether the loan keeps one rate; a loan that
// does is compared with payment 1's payment over the term the log formula gives.
// Leaves LoanAmount holding the header's amount and the per-month variables the last row.
WholeLoanFigures summarizeWholeLoan(const QByteArray& workFile, LoanState& state);

}  // namespace korvel
