#pragma once

#include "numbers/Currency.h"
#include "schedule/ScheduleUpdate.h"
#include "workfile/LoanValues.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace korvel {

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

// One pass over the working file beside a plain schedule without extra payments: the same rates
// month by month, its payment recomputed at the first row of every loan year over the years the
// first row's payment would take. Its arithmetic is in Double; the file's amounts add exactly.
struct PlainScan {
    workfile::Header header;
    // The header's amount, when it converts.
    std::optional<Currency> loanAmount;
    Currency interestTotal;
    // The plain schedule's payments: one per row scanned plus the months of the term after the
    // last row, at the last plain payment.
    double plainTotal = 0;
    double firstPlainYears = 0;
    std::optional<ScheduleRow> first;
    std::optional<ScheduleRow> last;
    // No row between the first and the last carries a rate other than the header's (as Single).
    bool oneRate = false;
    // Where the plain schedule stands after the last row: its balance, payment and rate.
    double plainBalance = 0;
    double plainPayment = 0;
    double rate = 0;
    // The months of the term after the last row, when the header's term and the last row's
    // payment number can be read.
    std::optional<double> monthsLeft;
};

// Told of every row as it is scanned, with the plain schedule's balance after that month.
using PlainRowSink = std::function<void(const ScheduleRow& row, double plainBalance)>;

PlainScan scanBesidePlainSchedule(const QByteArray& workFile, const PlainRowSink& onRow = {});
// The same of the records a reader gives from the file's start, held or read a part at a time.
PlainScan scanBesidePlainSchedule(RecordReader& workFile, const PlainRowSink& onRow = {});

// The figures and the loan variables they leave: LoanAmount the header's amount, the per-month
// variables the last row's.
struct WholeLoanResult {
    WholeLoanFigures figures;
    LoanValues values;
};

// Scans the schedule beside a plain schedule without extra payments (same rates month by month,
// its payment recomputed every loan year), noting whether the loan keeps one rate; a loan that
// does is compared with payment 1's payment over the term the log formula gives. A value that
// does not convert stays as `carried` has it.
WholeLoanResult summarizeWholeLoan(const QByteArray& workFile, const LoanValues& carried);
// The same, read from `workFile` where it stands a part at a time, so that a file of long
// fields costs a row rather than its records.
WholeLoanResult summarizeWholeLoan(QIODevice& workFile, const LoanValues& carried);

// A row of the schedule as it was worked out before it was written: its labels' numbers ("Year
// y", "Payment m"), its date and its amounts.
struct ComputedRow {
    int year = 0;
    int payment = 0;
    std::optional<QDate> date;
    UpdateRowAmounts a;
};

// The same figures and variables for a working file whose rows are `rows`, taken as the file
// would give them back instead of reading them again: only the header is read. None where a
// value would not read back as it is held (a date the file cannot hold): then read the file.
std::optional<WholeLoanResult> summarizeWholeLoan(const QByteArray& workFile,
                                                  const std::vector<ComputedRow>& rows,
                                                  const LoanValues& carried);

}  // namespace korvel
