/*
 * Finds the payment for one loan year by walking the working file's rows up to the payment before
 * that year. Both entry points meet in the reader overload, which keeps the latest rate and
 * balance, then returns the first row's payment or hands the balance to the level-payment formula.
 */
#include "schedule/YearPayment.h"

#include "schedule/LoanMath.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

namespace korvel {

std::optional<Currency> yearPayment(Currency balance, float ratePercent, int months) {
    if (months <= 0) return std::nullopt;
    const double rate = double(ratePercent);
    const float growth = float(1.0 + rate / 1200.0);
    return Currency::fromDouble(
        loanmath::levelPayment(balance.toDouble(), rate, double(growth), months));
}

std::optional<YearPaymentResult> calculateYearPayment(const QByteArray& workFile,
                                                      const CalculateInput& input,
                                                      const LoanValues& carried) {
    RecordReader reader(workFile);
    return calculateYearPayment(reader, input, carried);
}

std::optional<YearPaymentResult> calculateYearPayment(RecordReader& reader,
                                                      const CalculateInput& input,
                                                      const LoanValues& carried) {
    // Read only to bring the reader to the first row; the header's values are not used.
    workfile::readHeader(reader);
    float rate = carried.CurrentRate;
    Currency opening = carried.LoanAmount;
    auto result = [&](Currency payment, float appliedRate) {
        YearPaymentResult r{payment, carried};
        r.values.CurrentRate = appliedRate;
        r.values.LoanAmount = opening;
        r.values.LoanMonths = input.loanMonths;
        return r;
    };
    while (const auto row = readRow(reader)) {
        // A rate or balance that does not convert leaves the previous row's, or at first the
        // carried one, in place.
        if (const auto r = row->rate()) rate = *r;
        if (const auto b = row->balance()) opening = *b;
        if (reader.atEnd()) break;
        if (input.before == 0) {
            // Year 1 keeps the payment the loan was calculated with.
            const auto payment = row->payment();
            if (!payment) return std::nullopt;
            return result(*payment, rate);
        }
        if (row->paymentNumber() == input.before) break;
    }
    // With a 360-month term and 12 payments before, 348 months remain; 0 or fewer gives no value.
    const auto payment = yearPayment(opening, input.rate, input.loanMonths - input.before);
    if (!payment) return std::nullopt;
    return result(*payment, input.rate);
}

}  // namespace korvel
