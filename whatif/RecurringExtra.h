#pragma once

#include "schedule/ScheduleUpdate.h"
#include "schedule/WholeLoanSummary.h"
#include "workfile/LoanValues.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>
#include <system_error>
#include <vector>

class QLocale;

namespace korvel {

// An extra payment every month from one payment number to another.
struct RecurringExtraInput {
    QString loanName;    // LoanName on the main window
    QString amountText;  // the amount, as typed
    int first = 1;       // the first payment it applies to
    int last = 1;        // the last
};

// The working file after the whole run, with the values the last Update left, and how many loan
// years were updated (0 when the loan has no row in the first year concerned).
struct RecurringExtraResult {
    QByteArray file;
    LoanValues loan;
    UpdateValues values;
    int yearsUpdated = 0;
    // The rows of `file` as the one pass worked them out, for the whole-loan figures without
    // reading the file again; empty when the Updates themselves ran.
    std::vector<ComputedRow> rows;
    // The last Update's file is the one `keep` kept last (a run on a device), not `file`.
    bool kept = false;
    // `keep` failed: the run stopped there and its file is none.
    bool failed = false;
};

// Where a run on a file too large to hold keeps the file each Update writes, for the next one to
// read: it writes what `produce` hands to its `put` a part at a time and opens it at its start;
// none after a failure, which it has shown.
using PutUpdatePart = std::function<std::error_code(const QByteArray& part)>;
using ProduceUpdate = std::function<std::error_code(const PutUpdatePart& put)>;
using KeepFile = std::function<std::unique_ptr<QIODevice>(const ProduceUpdate& produce)>;

// Update run on each loan year from the one holding payment `first` to the one holding `last`,
// as if that year's window were open on the schedule the year before left: the extra payment of
// each payment from `first` to `last` is the one stored (to its last decimal) plus the amount,
// the other extra payments, the rate and the payment are as the window shows them. Stops at a year
// without rows (the loan paid off), or one whose boxes Update would refuse. The shared variables
// run on as the window's loads and the Updates leave them, so the file is the one those Updates
// write one after the other. The amount added to the extra payment of a payment.
using AddedExtra = std::function<Currency(int payment)>;

// The same run with an amount of its own for each payment from `first` to `last`, in one pass
// over the rows where it can be (whatif/ExtraPaymentPass.h).
RecurringExtraResult addExtraPayments(const QByteArray& workFile, const QString& loanName,
                                      int first, int last, const AddedExtra& added,
                                      const LoanValues& carried, const UpdateValues& carriedValues,
                                      const QLocale& locale);

// The Updates themselves, one year after the other, each reading and writing the whole file: what
// the one pass must give, byte for byte.
RecurringExtraResult addExtraPaymentsYearByYear(const QByteArray& workFile, const QString& loanName,
                                                int first, int last, const AddedExtra& added,
                                                const LoanValues& carried,
                                                const UpdateValues& carriedValues,
                                                const QLocale& locale);

// The same two on a file too large to hold, read a row at a time from where `workFile` stands:
// the one pass's file is held (its rows are in the program's own form), each Update's is put in
// `keep` and read from there by the next. An empty `file` when no year was updated.
RecurringExtraResult addExtraPayments(QIODevice& workFile, const QString& loanName, int first,
                                      int last, const AddedExtra& added, const LoanValues& carried,
                                      const UpdateValues& carriedValues, const QLocale& locale,
                                      const KeepFile& keep);
RecurringExtraResult addExtraPaymentsYearByYear(QIODevice& workFile, const QString& loanName,
                                                int first, int last, const AddedExtra& added,
                                                const LoanValues& carried,
                                                const UpdateValues& carriedValues,
                                                const QLocale& locale, const KeepFile& keep);

RecurringExtraResult applyRecurringExtra(const QByteArray& workFile,
                                         const RecurringExtraInput& input,
                                         const LoanValues& carried,
                                         const UpdateValues& carriedValues, const QLocale& locale);

RecurringExtraResult applyRecurringExtra(QIODevice& workFile, const RecurringExtraInput& input,
                                         const LoanValues& carried,
                                         const UpdateValues& carriedValues, const QLocale& locale,
                                         const KeepFile& keep);

}  // namespace korvel
