#include "schedule/WholeLoanSummary.h"

#include "schedule/LoanMath.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

#include <cmath>
#include <optional>
#include <utility>

namespace korvel {

namespace {

void assignIfFinite(double& target, double value) {
    if (std::isfinite(value)) target = value;
}

// The term `payment` would need to pay off `balance` at `rate`, in years (a fraction). Without
// growth (a rate of 0, or one too small to move 1200 + r) both logarithms are 0; their limit is
// the balance over the payment, B ÷ P months.
double yearsToPayOff(double balance, double rate, double payment) {
    if (loanmath::noGrowthAtRate(rate)) return balance / (12.0 * payment);
    return loanmath::paymentsToPayOff(balance, rate, payment) / 12.0;
}

// One pass over the file, a loan year at a time, with the plain schedule kept beside it.
class PlainScanner {
public:
    PlainScanner(const QByteArray& workFile, const PlainRowSink& onRow)
        : reader_(workFile), onRow_(onRow) {}

    PlainScan run() {
        readHeader();
        while (scanYear()) {
        }
        finish();
        return std::move(scan_);
    }

private:
    // The header's amount starts the plain balance; its rate is what every row is compared with.
    void readHeader() {
        scan_.header = workfile::readHeader(reader_);
        const workfile::Header& header = scan_.header;
        scan_.loanAmount = header.amount() ? header.amount()->toCurrency() : std::nullopt;
        if (scan_.loanAmount) plainBalance_ = scan_.loanAmount->toDouble();
        initialRate_ = header.rate() ? header.rate()->toSingle() : std::nullopt;
    }

    // One loan year: its first row sets the plain payment, then up to 12 months beside the
    // file's rows. False once the file has ended.
    bool scanYear() {
        std::optional<ScheduleRow> row = readRow(reader_);
        if (!row) return false;
        if (!scan_.first) scan_.first = row;
        take(*row);
        startYear(*row);
        for (int k = 0; k < 12; ++k) {
            if (k > 0) {
                row = readRow(reader_);
                if (!row) return false;
                take(*row);
            }
            stepMonth(*row);
            if (reader_.atEnd()) return false;
        }
        plainYears_ -= 1;
        return true;
    }

    // Every row: its rate, its interest, and whether its rate differs from the header's.
    void take(const ScheduleRow& row) {
        const std::optional<float> r = rateOf_(row.rateField());
        if (r) rate_ = double(*r);
        if (const auto interest = row.interest()) {
            if (const auto sum = Currency::add(scan_.interestTotal, *interest)) {
                scan_.interestTotal = *sum;
            }
        }
        rateDiffers_ = rateDiffers_ || lastDiffers_;
        lastDiffers_ = rows_ > 0 && (!r || !initialRate_ || *r != *initialRate_);
        ++rows_;
    }

    // The first row of a loan year: the file's payment, in Year 1 the plain term, and the plain
    // payment over the years that term has left.
    void startYear(const ScheduleRow& row) {
        if (const auto p = paymentOf_(row.paymentField())) payment_ = p->toDouble();
        if (row.yearLabel() == QLatin1String("Year 1")) {
            // The term the first payment would need at the first rate.
            assignIfFinite(plainYears_, yearsToPayOff(plainBalance_, rate_, payment_));
            scan_.firstPlainYears = plainYears_;
        }
        assignIfFinite(
            plainPayment_,
            loanmath::levelPayment(plainBalance_, rate_, 1.0 + rate_ / 1200.0, 12.0 * plainYears_));
    }

    // One month of the plain schedule, beside the file's row.
    void stepMonth(const ScheduleRow& row) {
        const double plainInterest = plainBalance_ * rate_ / 1200.0;
        plainBalance_ -= plainPayment_ - plainInterest;
        scan_.plainTotal += plainPayment_;
        scan_.last = row;
        if (onRow_) onRow_(row, plainBalance_);
    }

    void finish() {
        scan_.oneRate = scan_.first && !rateDiffers_;
        scan_.plainBalance = plainBalance_;
        scan_.plainPayment = plainPayment_;
        scan_.rate = rate_;
        addMonthsAfterLast();
    }

    // The months of the header's term after the last row, paid at the last plain payment.
    void addMonthsAfterLast() {
        if (!scan_.last) return;
        const workfile::Header& header = scan_.header;
        const std::optional<int> lastNumber = scan_.last->paymentNumber();
        if (!header.termValue() || !lastNumber) return;
        const std::optional<double> term = header.termValue()->toDouble();
        if (!term) return;
        const workfile::TermUnit unit = workfile::termUnitOf(header.termLabel());
        const double months = unit == workfile::TermUnit::Years ? 12.0 * *term : *term;
        scan_.monthsLeft = months - *lastNumber;
        scan_.plainTotal += *scan_.monthsLeft * plainPayment_;
    }

    RecordReader reader_;
    const PlainRowSink& onRow_;
    PlainScan scan_;
    std::optional<float> initialRate_;
    RepeatingField<float> rateOf_{&Field::toSingle};
    RepeatingField<Currency> paymentOf_{&Field::toCurrency};
    double plainBalance_ = 0;
    double rate_ = 0;
    double payment_ = 0;
    double plainYears_ = 0;
    double plainPayment_ = 0;
    bool rateDiffers_ = false;  // some row before the previous one differs
    bool lastDiffers_ = false;  // the previous row differs; it is not counted if it is the last
    int rows_ = 0;
};

}  // namespace

PlainScan scanBesidePlainSchedule(const QByteArray& workFile, const PlainRowSink& onRow) {
    return PlainScanner(workFile, onRow).run();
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
