#include "engine/WholeLoanSummary.h"

#include "engine/LoanMath.h"
#include "engine/ScheduleRow.h"
#include "engine/WorkFile.h"

#include <cmath>

namespace korvel {

namespace {

void assignIfFinite(double& target, double value) {
    if (std::isfinite(value)) target = value;
}

}  // namespace

PlainScan scanBesidePlainSchedule(const QByteArray& workFile, const PlainRowSink& onRow) {
    PlainScan scan;
    RecordReader reader(workFile);
    scan.header = workfile::readHeader(reader);
    const workfile::Header& header = scan.header;
    double plainBalance = 0;
    scan.loanAmount = header.amount() ? header.amount()->toCurrency() : std::nullopt;
    if (scan.loanAmount) plainBalance = scan.loanAmount->toDouble();
    const std::optional<float> initialRate =
        header.rate() ? header.rate()->toSingle() : std::nullopt;
    RepeatingField<float> rateOf(&Field::toSingle);
    RepeatingField<Currency> paymentOf(&Field::toCurrency);

    double rate = 0, payment = 0, plainYears = 0, plainPayment = 0;
    bool rateDiffers = false;  // some row before the previous one differs
    bool lastDiffers = false;  // the previous row differs; it is not counted if it is the last
    int rows = 0;
    auto take = [&](const ScheduleRow& row) {
        const std::optional<float> r = rateOf(row.rateField());
        if (r) rate = double(*r);
        if (const auto interest = row.interest()) {
            if (const auto sum = Currency::add(scan.interestTotal, *interest)) {
                scan.interestTotal = *sum;
            }
        }
        rateDiffers = rateDiffers || lastDiffers;
        lastDiffers = rows > 0 && (!r || !initialRate || *r != *initialRate);
        ++rows;
    };

    bool ended = false;
    while (!ended) {
        std::optional<ScheduleRow> row = readRow(reader);
        if (!row) break;
        if (!scan.first) scan.first = row;
        take(*row);
        if (const auto p = paymentOf(row->paymentField())) payment = p->toDouble();
        if (row->yearLabel() == QLatin1String("Year 1")) {
            // The term the first payment would need at the first rate, in years (a fraction).
            // Without growth (a rate of 0, or one too small to move 1200 + r) both logarithms
            // are 0; their limit is the balance over the payment, B ÷ P months.
            const double base = 1200.0 / (1200.0 + rate);
            if (base == 1) {
                assignIfFinite(plainYears, plainBalance / (12.0 * payment));
            } else {
                const double months =
                    std::log(1.0 - plainBalance * rate / (1200.0 * payment)) / std::log(base);
                assignIfFinite(plainYears, months / 12.0);
            }
            scan.firstPlainYears = plainYears;
        }
        assignIfFinite(plainPayment, loanmath::levelPayment(plainBalance, rate, 1.0 + rate / 1200.0,
                                                            12.0 * plainYears));
        for (int k = 0; k < 12; ++k) {
            if (k > 0) {
                row = readRow(reader);
                if (!row) {
                    ended = true;
                    break;
                }
                take(*row);
            }
            const double plainInterest = plainBalance * rate / 1200.0;
            plainBalance -= plainPayment - plainInterest;
            scan.plainTotal += plainPayment;
            scan.last = row;
            if (onRow) onRow(*row, plainBalance);
            if (reader.atEnd()) {
                ended = true;
                break;
            }
        }
        plainYears -= 1;
    }
    scan.oneRate = scan.first && !rateDiffers;
    scan.plainBalance = plainBalance;
    scan.plainPayment = plainPayment;
    scan.rate = rate;

    if (scan.last) {
        const workfile::TermUnit unit = workfile::termUnitOf(header.termLabel());
        const std::optional<int> lastNumber = scan.last->paymentNumber();
        if (header.termValue() && lastNumber) {
            if (const auto term = header.termValue()->toDouble()) {
                const double months = unit == workfile::TermUnit::Years ? 12.0 * *term : *term;
                scan.monthsLeft = months - *lastNumber;
                scan.plainTotal += *scan.monthsLeft * plainPayment;
            }
        }
    }
    return scan;
}

WholeLoanResult summarizeWholeLoan(const QByteArray& workFile, const LoanValues& carried) {
    PlainScan scan = scanBesidePlainSchedule(workFile);
    if (scan.oneRate) {
        const std::optional<Currency> firstPayment = scan.first->payment();
        scan.plainTotal =
            scan.firstPlainYears * 12.0 * (firstPayment ? firstPayment->toDouble() : 0.0);
    }

    WholeLoanResult result{WholeLoanFigures(), carried};
    LoanValues& values = result.values;
    assignIf(values.LoanAmount, scan.loanAmount);
    WholeLoanFigures& figures = result.figures;
    figures.interestTotal = scan.interestTotal;
    figures.totalPayment = Currency::add(scan.interestTotal, values.LoanAmount);
    figures.saved = scan.plainTotal - scan.interestTotal.toDouble() - values.LoanAmount.toDouble();
    if (scan.last) {
        figures.lastYearLabel = scan.last->yearLabel();
        figures.lastDate = scan.last->date();
        scan.last->keepIn(values);
    }
    return result;
}

}  // namespace korvel
