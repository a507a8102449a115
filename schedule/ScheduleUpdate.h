#pragma once

#include "numbers/Currency.h"
#include "workfile/LoanValues.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <QDate>

#include <functional>
#include <optional>
#include <system_error>

#include <QByteArray>
#include <QString>

class QIODevice;
class QLocale;

namespace korvel {

// What "&Update" takes from the windows, as typed.
struct UpdateInput {
    QString loanName;        // LoanName on the main window
    int before = 0;          // the last payment before the year shown (0 for year 1)
    QString rateText;        // IRate
    QString paymentText;     // MPay
    QString extraTexts[12];  // e1(0) to e1(11)
};

// The new working file and the values it leaves: the loan variables of the last row handled
// (the balance is the year shown's closing one), and the payment and rate applied last.
struct UpdateResult {
    QByteArray file;
    LoanValues loan;
    UpdateValues values;
};

// The new working file for an Update of the year after payment `before`: the header with the
// current loan name, the earlier rows as they were, the year shown recomputed with the typed
// extra payments, rate and payment, and the later years with their stored extra payments. While
// the loan keeps one rate, every month keeps payment 1's payment; otherwise each later year
// starts with a payment that pays the balance off by the end of the term. A value that does not
// convert stays as `carried` and `carriedValues` have it.
UpdateResult computeUpdate(const QByteArray& workFile, const UpdateInput& input,
                           const LoanValues& carried, const UpdateValues& carriedValues,
                           const QLocale& locale);
// The same, the working file read from where `workFile` stands, a row at a time (twice where the
// loan keeps one rate): a file of long fields costs its rows, not its size.
UpdateResult computeUpdate(QIODevice& workFile, const UpdateInput& input, const LoanValues& carried,
                           const UpdateValues& carriedValues, const QLocale& locale);
// The same, the new file handed to `put` a part at a time instead of held (its `file` is left
// empty): neither file of an Update of long fields is held. `put`'s first error ends the handing
// over and is kept in `error`.
using UpdatePart = std::function<std::error_code(const QByteArray& part)>;
UpdateResult computeUpdate(QIODevice& workFile, const UpdateInput& input, const LoanValues& carried,
                           const UpdateValues& carriedValues, const QLocale& locale,
                           const UpdatePart& put, std::error_code& error);

// How an Update writes its file, for a pass that works out several Updates at once: the header
// with the current loan name, a row copied as it was read (its own labels), and a row computed
// ("Year y", "Payment m").
struct UpdateRowAmounts {
    float rate = 0;
    Currency payment, interest, principal, extra, balance;
};
void writeUpdatedHeader(const workfile::Header& header, const QString& loanName, RecordWriter& out);
void writeCopiedRow(RecordWriter& out, const QString& yearLabel, const QString& paymentLabel,
                    const std::optional<QDate>& date, const UpdateRowAmounts& amounts);
void writeComputedRow(RecordWriter& out, int year, int payment, const std::optional<QDate>& date,
                      const UpdateRowAmounts& amounts);

}  // namespace korvel
