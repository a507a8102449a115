#include "schedule/WholeLoanSummary.h"

#include "numbers/Numbers.h"
#include "schedule/LoanMath.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

#include <bit>
#include <cmath>
#include <cstdint>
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

// The plain schedule kept beside the rows as they come, a loan year at a time, with the totals of
// the rows themselves.
class PlainSchedule {
public:
    // The header's amount starts the plain balance; its rate is what every row is compared with.
    explicit PlainSchedule(PlainScan& scan) : scan_(scan) {
        const workfile::Header& header = scan_.header;
        scan_.loanAmount = header.amount() ? header.amount()->toCurrency() : std::nullopt;
        if (scan_.loanAmount) plainBalance_ = scan_.loanAmount->toDouble();
        initialRate_ = header.rate() ? header.rate()->toSingle() : std::nullopt;
    }

    // Feeds the rows of `source` a loan year at a time: the first row of each year sets the plain
    // payment, then every row is a month beside it. `source.next()` moves to the next row, false
    // once there is none; `atEnd()` tells whether nothing follows the row.
    template <typename Source>
    void scan(Source& source) {
        for (int i = 0; source.next(); ++i) {
            take(source.rate(), source.interest());
            if (i % 12 == 0) startYear(source.payment(), source.isYearOne());
            stepMonth();
            source.stepped(plainBalance_);
            if (source.atEnd()) return;
            if (i % 12 == 11) plainYears_ -= 1;
        }
    }

    // After the last row, numbered `lastNumber` (none when there was no row or its label has no
    // number).
    void finish(std::optional<int> lastNumber) {
        scan_.oneRate = rows_ > 0 && !rateDiffers_;
        scan_.plainBalance = plainBalance_;
        scan_.plainPayment = plainPayment_;
        scan_.rate = rate_;
        addMonthsAfterLast(lastNumber);
    }

private:
    // Every row: its rate, its interest, and whether its rate differs from the header's.
    void take(std::optional<float> r, const std::optional<Currency>& interest) {
        if (r) rate_ = double(*r);
        if (interest) {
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
    void startYear(const std::optional<Currency>& payment, bool yearOne) {
        if (payment) payment_ = payment->toDouble();
        if (yearOne) {
            // The term the first payment would need at the first rate.
            assignIfFinite(plainYears_, yearsToPayOff(plainBalance_, rate_, payment_));
            scan_.firstPlainYears = plainYears_;
        }
        assignIfFinite(
            plainPayment_,
            loanmath::levelPayment(plainBalance_, rate_, 1.0 + rate_ / 1200.0, 12.0 * plainYears_));
    }

    // One month of the plain schedule, beside the row.
    void stepMonth() {
        const double plainInterest = plainBalance_ * rate_ / 1200.0;
        plainBalance_ -= plainPayment_ - plainInterest;
        scan_.plainTotal += plainPayment_;
    }

    // The months of the header's term after the last row, paid at the last plain payment.
    void addMonthsAfterLast(std::optional<int> lastNumber) {
        const workfile::Header& header = scan_.header;
        if (rows_ == 0 || !header.termValue() || !lastNumber) return;
        const std::optional<double> term = header.termValue()->toDouble();
        if (!term) return;
        const workfile::TermUnit unit = workfile::termUnitOf(header.termLabel());
        const double months = unit == workfile::TermUnit::Years ? 12.0 * *term : *term;
        scan_.monthsLeft = months - *lastNumber;
        scan_.plainTotal += *scan_.monthsLeft * plainPayment_;
    }

    PlainScan& scan_;
    std::optional<float> initialRate_;
    double plainBalance_ = 0;
    double rate_ = 0;
    double payment_ = 0;
    double plainYears_ = 0;
    double plainPayment_ = 0;
    bool rateDiffers_ = false;  // some row before the previous one differs
    bool lastDiffers_ = false;  // the previous row differs; it is not counted if it is the last
    int rows_ = 0;
};

// The rows of a working file, read one after the other.
class FileRows {
public:
    FileRows(RecordReader& reader, PlainScan& scan, const PlainRowSink& onRow)
        : reader_(reader), scan_(scan), onRow_(onRow) {}

    bool next() {
        row_ = readRow(reader_);
        if (!row_) return false;
        if (!scan_.first) scan_.first = row_;
        return true;
    }
    std::optional<float> rate() { return rateOf_(row_->rateField()); }
    std::optional<Currency> interest() const { return row_->interest(); }
    std::optional<Currency> payment() { return paymentOf_(row_->paymentField()); }
    bool isYearOne() const { return row_->yearLabel() == QLatin1String("Year 1"); }
    void stepped(double plainBalance) {
        scan_.last = row_;
        if (onRow_) onRow_(*row_, plainBalance);
    }
    bool atEnd() const { return reader_.atEnd(); }

private:
    RecordReader& reader_;
    PlainScan& scan_;
    const PlainRowSink& onRow_;
    std::optional<ScheduleRow> row_;
    RepeatingField<float> rateOf_{&Field::toSingle};
    RepeatingField<Currency> paymentOf_{&Field::toCurrency};
};

// The rows as worked out, each value as the file gives it back: the amounts and labels as they
// are, the rate through the text the file holds for it.
class HeldRows {
public:
    explicit HeldRows(const std::vector<ComputedRow>& rows) : rows_(rows) {}

    bool next() { return ++at_ < rows_.size(); }
    std::optional<float> rate() {
        const float held = rows_[at_].a.rate;
        if (!known_ ||
            std::bit_cast<std::uint32_t>(held) != std::bit_cast<std::uint32_t>(heldRate_)) {
            RecordWriter out;
            out.single(held);
            RecordReader reader(out.bytes());
            const std::optional<Field> field = reader.next();
            readRate_ = field ? field->toSingle() : std::nullopt;
            heldRate_ = held;
            known_ = true;
        }
        return readRate_;
    }
    std::optional<Currency> interest() const { return rows_[at_].a.interest; }
    std::optional<Currency> payment() const { return rows_[at_].a.payment; }
    bool isYearOne() const { return rows_[at_].year == 1; }
    void stepped(double) {}
    bool atEnd() const { return at_ + 1 == rows_.size(); }

private:
    const std::vector<ComputedRow>& rows_;
    std::size_t at_ = std::size_t(-1);
    bool known_ = false;
    float heldRate_ = 0;
    std::optional<float> readRate_;
};

// The figures from a scan and payment 1's payment, and the loan amount they leave in `carried`.
WholeLoanResult figuresOf(PlainScan& scan, const std::optional<Currency>& firstPayment,
                          const LoanValues& carried) {
    if (scan.oneRate) {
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
    return result;
}

PlainScan scanRecords(RecordReader& reader, const PlainRowSink& onRow) {
    PlainScan scan;
    scan.header = workfile::readHeader(reader);
    PlainSchedule plain(scan);
    FileRows rows(reader, scan, onRow);
    plain.scan(rows);
    plain.finish(scan.last ? scan.last->paymentNumber() : std::nullopt);
    return scan;
}

WholeLoanResult summarizeRecords(RecordReader& reader, const LoanValues& carried) {
    PlainScan scan = scanRecords(reader, {});
    WholeLoanResult result =
        figuresOf(scan, scan.first ? scan.first->payment() : std::nullopt, carried);
    if (scan.last) {
        result.figures.lastYearLabel = scan.last->yearLabel();
        result.figures.lastDate = scan.last->date();
        scan.last->keepIn(result.values);
    }
    return result;
}

}  // namespace

PlainScan scanBesidePlainSchedule(const QByteArray& workFile, const PlainRowSink& onRow) {
    RecordReader reader(workFile);
    return scanRecords(reader, onRow);
}

PlainScan scanBesidePlainSchedule(RecordReader& workFile, const PlainRowSink& onRow) {
    return scanRecords(workFile, onRow);
}

WholeLoanResult summarizeWholeLoan(const QByteArray& workFile, const LoanValues& carried) {
    RecordReader reader(workFile);
    return summarizeRecords(reader, carried);
}

WholeLoanResult summarizeWholeLoan(QIODevice& workFile, const LoanValues& carried) {
    RecordReader reader(workFile);
    return summarizeRecords(reader, carried);
}

std::optional<WholeLoanResult> summarizeWholeLoan(const QByteArray& workFile,
                                                  const std::vector<ComputedRow>& rows,
                                                  const LoanValues& carried) {
    if (rows.empty()) return std::nullopt;
    const ComputedRow& last = rows.back();
    // The file holds a date of the years 1 to 9999 as it is; any other is not read back.
    if (last.date && (!last.date->isValid() || last.date->year() < 1 || last.date->year() > 9999))
        return std::nullopt;
    RecordReader reader(workFile);
    PlainScan scan;
    scan.header = workfile::readHeader(reader);
    PlainSchedule plain(scan);
    HeldRows held(rows);
    plain.scan(held);
    plain.finish(last.payment);

    WholeLoanResult result = figuresOf(scan, rows.front().a.payment, carried);
    result.figures.lastYearLabel =
        QLatin1String(workfile::kYearPrefix) + QString::number(last.year);
    result.figures.lastDate = last.date;
    LoanValues& values = result.values;
    if (last.date) values.PaymentDate = *last.date;
    // The last row's rate as the file gives it back, as the scan took it.
    assignIf(values.CurrentRate, held.rate());
    values.MonthlyPayment = last.a.payment;
    values.MonthInterest = last.a.interest;
    values.MonthPrincipal = last.a.principal;
    values.MonthExtra = last.a.extra;
    values.Balance = last.a.balance;
    return result;
}

}  // namespace korvel
