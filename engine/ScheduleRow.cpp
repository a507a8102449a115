#include "engine/ScheduleRow.h"

#include "engine/LoanState.h"

#include <cmath>

namespace korvel {

std::optional<int> numberAfter(const QString& label, int prefixLength) {
    bool ok = false;
    const double value = label.mid(prefixLength).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 1e9) {
        return std::nullopt;
    }
    return int(value);
}

std::optional<int> ScheduleRow::paymentNumber() const {
    return numberAfter(paymentLabel(), 7);
}

void ScheduleRow::keepIn(LoanState& state) const {
    auto assign = [](auto& target, const auto& value) {
        if (value) target = *value;
    };
    assign(state.PaymentDate, date());
    assign(state.CurrentRate, rate());
    assign(state.MonthlyPayment, payment());
    assign(state.MonthInterest, interest());
    assign(state.MonthPrincipal, principal());
    assign(state.MonthExtra, extra());
    assign(state.Balance, balance());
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
