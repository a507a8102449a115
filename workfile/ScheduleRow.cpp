/*
 * Cuts the record stream into nine-field rows and turns their text into payment numbers and loan
 * variables. Rows hold raw fields, so conversion waits until paymentNumber or keepIn asks for it.
 */
#include "workfile/ScheduleRow.h"

#include "workfile/LoanValues.h"

#include <cmath>

namespace korvel {

std::optional<int> numberAfter(const QString& label, int prefixLength) {
    bool ok = false;
    const double value = label.mid(prefixLength).trimmed().toDouble(&ok);
    // The 1e9 bound keeps the cast to int in range. "Payment 48" with prefix 7 leaves " 48" and
    // gives 48; blank text or "4.5" gives no value.
    if (!ok || !std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 1e9) {
        return std::nullopt;
    }
    return int(value);
}

std::optional<int> ScheduleRow::paymentNumber() const {
    return numberAfter(paymentLabel(), 7);
}

void ScheduleRow::keepIn(LoanValues& values) const {
    assignIf(values.PaymentDate, date());
    assignIf(values.CurrentRate, rate());
    assignIf(values.MonthlyPayment, payment());
    assignIf(values.MonthInterest, interest());
    assignIf(values.MonthPrincipal, principal());
    assignIf(values.MonthExtra, extra());
    assignIf(values.Balance, balance());
}

std::optional<ScheduleRow> readRow(RecordReader& reader) {
    ScheduleRow row;
    for (int i = 0; i < workfile::kRowFields; ++i) {
        row.fields[i] = reader.next();
        if (!row.fields[i]) {
            if (i == 0) return std::nullopt;
            break;
        }
    }
    return row;
}

}  // namespace korvel
