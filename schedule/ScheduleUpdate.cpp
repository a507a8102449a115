#include "schedule/ScheduleUpdate.h"

#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"
#include "schedule/MonthlyStep.h"
#include "schedule/YearPayment.h"
#include "workfile/Record.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace korvel {

namespace {

// The header's label and value fields written back in their own types.
void copyHeader(const workfile::Header& header, const QString& loanName, RecordWriter& out) {
    auto label = [&out](const std::optional<Field>& f) { out.text(workfile::textOf(f)); };
    auto currencyOf = [&out](const std::optional<Field>& f) {
        const auto value = f ? f->toCurrency() : std::nullopt;
        value ? out.currency(*value) : out.empty();
    };
    auto singleOf = [&out](const std::optional<Field>& f) {
        const auto value = f ? f->toSingle() : std::nullopt;
        value ? out.single(*value) : out.empty();
    };
    label(header.loanNameLabel());
    out.text(loanName).endLine();
    label(header.amountLabel());
    currencyOf(header.amount());
    out.endLine();
    label(header.rateLabel());
    singleOf(header.rate());
    out.endLine();
    label(header.termLabel());
    if (workfile::termUnitOf(header.termLabel()) == workfile::TermUnit::Months) {
        const auto months = header.termValue() ? header.termValue()->toInteger() : std::nullopt;
        months ? out.integer(*months) : out.empty();
    } else {
        singleOf(header.termValue());
    }
    out.endLine();
    label(header.startLabel());
    out.date(header.startDate() ? header.startDate()->toDate() : std::nullopt).endLine();
}

struct RowAmounts {
    float rate;
    Currency payment, interest, principal, extra, balance;
};

void writeAmounts(RecordWriter& out, const std::optional<QDate>& date, const RowAmounts& a) {
    out.date(date)
        .single(a.rate)
        .currency(a.payment)
        .currency(a.interest)
        .currency(a.principal)
        .currency(a.extra)
        .currency(a.balance)
        .endLine();
}

// A row as it was read, labels included.
void writeRow(RecordWriter& out, const QString& yearLabel, const QString& paymentLabel,
              const std::optional<QDate>& date, const RowAmounts& amounts) {
    out.text(yearLabel).text(paymentLabel);
    writeAmounts(out, date, amounts);
}

// A row computed here: "Year y", "Payment m".
void writeRow(RecordWriter& out, int year, int payment, const std::optional<QDate>& date,
              const RowAmounts& amounts) {
    out.labelledNumber(workfile::kYearPrefix, year)
        .labelledNumber(workfile::kPaymentPrefix, payment);
    writeAmounts(out, date, amounts);
}

QString label(const char* prefix, int number) {
    return QLatin1String(prefix) + QString::number(number);
}

// The old schedule's rows, walked in order by row number. Kept as they are read when the file is
// held; read from a device, only the rows from the last one asked for on are held, and asking for
// an earlier row reads the file again from its start, so that a file of long fields costs two rows.
class OldRows {
public:
    explicit OldRows(const QByteArray& workFile)
        : reader_(std::make_unique<RecordReader>(workFile)) {
        header_ = workfile::readHeader(*reader_);
        held_ = true;
    }
    explicit OldRows(QIODevice& workFile) : device_(&workFile), start_(workFile.pos()) {
        reader_ = std::make_unique<RecordReader>(workFile);
        header_ = workfile::readHeader(*reader_);
    }
    const workfile::Header& header() const { return header_; }
    bool has(std::size_t i) {
        if (i < first_) rewind();
        while (!ended_ && first_ + rows_.size() <= i) {
            std::optional<ScheduleRow> row = readRow(*reader_);
            if (!row) {
                ended_ = true;
            } else {
                rows_.push_back(std::move(*row));
            }
        }
        return i < first_ + rows_.size();
    }
    // Row `i`, which has(i) says there is.
    const ScheduleRow& operator[](std::size_t i) {
        has(i);
        if (held_) return rows_[i];
        while (first_ < i) {
            rows_.pop_front();
            ++first_;
        }
        return rows_.front();
    }

private:
    void rewind() {
        rows_.clear();
        first_ = 0;
        ended_ = false;
        // A device that cannot be read again gives no row; what can be written from it is.
        if (!device_->seek(start_)) {
            ended_ = true;
            return;
        }
        reader_ = std::make_unique<RecordReader>(*device_);
        workfile::readHeader(*reader_);
    }

    QIODevice* device_ = nullptr;
    qint64 start_ = 0;
    std::unique_ptr<RecordReader> reader_;
    workfile::Header header_;
    std::deque<ScheduleRow> rows_;
    std::size_t first_ = 0;  // the number of the first row held
    bool ended_ = false;
    bool held_ = false;
};

// One Update: the old schedule walked by the one-rate scan, then by the copy and the later years,
// and the values carried from row to row.
class UpdateRun {
public:
    UpdateRun(OldRows& old, qsizetype sizeHint, const UpdateInput& input, LoanValues carried,
              const UpdateValues& carriedValues, const QLocale& locale,
              const UpdatePart* put = nullptr);
    UpdateResult run();
    std::error_code error() const { return error_; }

private:
    void takePaymentOne();
    void scanForOneRate(const std::optional<float>& typedRate);
    int copyEarlierRows();
    std::int16_t termMonths() const;
    void takeTypedRateAndPayment(const std::optional<float>& typedRate);
    void keepFirstWhileOneRate();
    bool writeYearShown(int yearShown);
    void writeLaterYears(int yearShown, std::int16_t termMonths);
    void startLaterYear(Currency balance, int monthsLeft);
    bool writeLaterMonth(int year, int payment, Currency& balance);
    // After each row: with a `put`, the rows written so far go to it every so many rows.
    void rowWritten();
    void handOver();
    // A row's amounts: the month's interest, principal and extra payment as they now stand.
    RowAmounts amounts(float rate, Currency payment, Currency balance) const {
        const LoanValues& l = loan_;
        return {rate, payment, l.MonthInterest, l.MonthPrincipal, l.MonthExtra, balance};
    }

    const UpdateInput& input_;
    const QLocale& locale_;
    const workfile::Header& header_;
    OldRows& old_;
    std::size_t next_ = 0;  // the first old row not yet used
    LoanValues loan_;
    UpdateValues values_;
    std::unique_ptr<RecordWriter> out_ = std::make_unique<RecordWriter>();
    const UpdatePart* put_ = nullptr;
    std::error_code error_;
    int rowsHeld_ = 0;
    bool oneRate_ = false;
    Currency firstPayment_;
    float firstRate_ = 0;
    std::optional<QDate> rowDate_;
};

UpdateRun::UpdateRun(OldRows& old, qsizetype sizeHint, const UpdateInput& input, LoanValues carried,
                     const UpdateValues& carriedValues, const QLocale& locale,
                     const UpdatePart* put)
    : input_(input),
      locale_(locale),
      header_(old.header()),
      old_(old),
      loan_(std::move(carried)),
      values_(carriedValues),
      put_(put) {
    out_->reserve(sizeHint + 1024);
}

UpdateResult UpdateRun::run() {
    const std::optional<float> typedRate = numbers::typedSingle(input_.rateText, locale_);
    takePaymentOne();
    scanForOneRate(typedRate);
    copyHeader(header_, input_.loanName, *out_);
    const int yearShown = copyEarlierRows();
    const std::int16_t months = termMonths();
    takeTypedRateAndPayment(typedRate);
    if (!writeYearShown(yearShown)) writeLaterYears(yearShown, months);
    if (!put_) return {out_->bytes(), loan_, values_};
    handOver();
    return {QByteArray(), loan_, values_};
}

void UpdateRun::rowWritten() {
    // Rows of long fields are held a few hundred at most.
    constexpr int kRowsAPart = 256;
    if (put_ && ++rowsHeld_ == kRowsAPart) handOver();
}

void UpdateRun::handOver() {
    if (!error_) error_ = (*put_)(out_->bytes());
    out_ = std::make_unique<RecordWriter>();
    rowsHeld_ = 0;
}

// Payment 1's payment and rate, which every month keeps while the loan keeps one rate.
void UpdateRun::takePaymentOne() {
    if (header_.amount()) assignIf(loan_.LoanAmount, header_.amount()->toCurrency());
    if (old_.has(0)) old_[0].keepIn(loan_);
    firstPayment_ = loan_.MonthlyPayment;
    firstRate_ = loan_.CurrentRate;
}

// Whether the loan keeps one rate: no row from payment 2 to the next-to-last differs from the
// typed rate. Only the rate is looked at; the row the scan stops at lands in the loan variables.
void UpdateRun::scanForOneRate(const std::optional<float>& typedRate) {
    RepeatingField<float> rateOf(&Field::toSingle);
    for (std::size_t i = 1;; ++i) {
        if (!old_.has(i + 1)) {
            oneRate_ = true;
            if (old_.has(i)) old_[i].keepIn(loan_);
            return;
        }
        const std::optional<float> rate = rateOf(old_[i].rateField());
        if (rate) loan_.CurrentRate = *rate;
        if (!typedRate || !rate || *rate != *typedRate) {
            old_[i].keepIn(loan_);
            return;
        }
    }
}

// The rows before the year shown, as they were. Returns the number of the year shown.
int UpdateRun::copyEarlierRows() {
    QString yearLabel = label(workfile::kYearPrefix, 0);
    QString paymentLabel = label(workfile::kPaymentPrefix, 0);
    while (numberAfter(paymentLabel, 7) != input_.before && old_.has(next_)) {
        const ScheduleRow& row = old_[next_++];
        row.keepIn(loan_);
        yearLabel = row.yearLabel();
        paymentLabel = row.paymentLabel();
        writeRow(*out_, yearLabel, paymentLabel, row.date(),
                 amounts(loan_.CurrentRate, loan_.MonthlyPayment, loan_.Balance));
        rowWritten();
    }
    return numberAfter(yearLabel, 4).value_or(input_.before / 12) + 1;
}

// The header's term; any unit but years is read as months.
std::int16_t UpdateRun::termMonths() const {
    std::int16_t months = loan_.LoanMonths;
    assignIf(months, workfile::loanMonthsOf(workfile::termUnitOf(header_.termLabel()),
                                            header_.termValue(), workfile::UnknownUnit::Months));
    return months;
}

void UpdateRun::takeTypedRateAndPayment(const std::optional<float>& typedRate) {
    assignIf(values_.NewRate, typedRate);
    if (const auto payment = typed::amountOf(input_.paymentText, locale_))
        values_.NewPayment = payment->currency;
    keepFirstWhileOneRate();
}

void UpdateRun::keepFirstWhileOneRate() {
    if (!oneRate_) return;
    values_.NewPayment = firstPayment_;
    values_.NewRate = firstRate_;
}

// The year shown, with the typed extra payments; its dates count from the starting date. True
// when the loan is paid off in it.
bool UpdateRun::writeYearShown(int yearShown) {
    const std::optional<QDate> start =
        header_.startDate() ? header_.startDate()->toDate() : std::nullopt;
    if (input_.before == 0) loan_.Balance = loan_.LoanAmount;
    const std::optional<Currency> rate = monthly::rateAsCurrency(values_.NewRate);
    const int first = 12 * (yearShown - 1) + 1;
    for (int m = first; m <= first + 11; ++m) {
        rowDate_ = start ? std::optional<QDate>(start->addMonths(m)) : std::nullopt;
        assignIf(loan_.MonthInterest, monthly::interestAtCurrencyRate(loan_.Balance, rate));
        // An empty box is no extra payment, never the one last read.
        assignIf(loan_.MonthExtra, typed::extraPayment(input_.extraTexts[m - first], locale_));
        monthly::payPrincipal(values_.NewPayment, loan_.MonthInterest, loan_.MonthExtra,
                              loan_.MonthPrincipal, loan_.Balance);
        if (loan_.Balance < Currency()) {
            monthly::payOff(loan_.MonthInterest, loan_.MonthPrincipal, loan_.Balance,
                            values_.NewPayment);
        }
        writeRow(*out_, yearShown, m, rowDate_,
                 amounts(values_.NewRate, values_.NewPayment, loan_.Balance));
        rowWritten();
        if (loan_.Balance <= Currency()) return true;
    }
    return false;
}

// The later years keep the extra payments stored in them. Their balance runs on apart: the loan
// variables keep the year shown's.
void UpdateRun::writeLaterYears(int yearShown, std::int16_t termMonths) {
    for (int skipped = 0; skipped < 12 && old_.has(next_); ++skipped)
        ++next_;
    Currency running = loan_.Balance;
    loan_.LoanMonths = termMonths;
    const int loanYears = int(workfile::loanYearsOf(termMonths));
    startLaterYear(running, loan_.LoanMonths - 12 * yearShown);
    for (int y = yearShown + 1; y <= loanYears; ++y) {
        const int first = 12 * (y - 1) + 1;
        for (int m = first; m <= first + 11; ++m) {
            if (writeLaterMonth(y, m, running)) return;
        }
        startLaterYear(running, loan_.LoanMonths - (first + 11));
    }
}

// The payment a later year starts with: the one that pays `balance` off over the months left.
void UpdateRun::startLaterYear(Currency balance, int monthsLeft) {
    assignIf(values_.NewPayment, yearPayment(balance, values_.NewRate, monthsLeft));
    keepFirstWhileOneRate();
}

// One month of a later year. True when the schedule ends with it.
bool UpdateRun::writeLaterMonth(int year, int payment, Currency& balance) {
    if (old_.has(next_)) {
        // Of the old row only its extra payment is used.
        if (const auto extra = old_[next_++].extra()) loan_.MonthExtra = *extra;
    } else {
        // The old schedule had ended: no extra payment is stored for this month.
        loan_.MonthExtra = Currency();
    }
    // Each date one calendar month after the row before it.
    if (rowDate_) rowDate_ = rowDate_->addMonths(1);
    assignIf(loan_.MonthInterest, monthly::interestInDouble(balance, values_.NewRate));
    monthly::payPrincipal(values_.NewPayment, loan_.MonthInterest, loan_.MonthExtra,
                          loan_.MonthPrincipal, balance);
    const bool paidOff = balance <= Currency();
    if (paidOff)
        monthly::payOff(loan_.MonthInterest, loan_.MonthPrincipal, balance, values_.NewPayment);
    writeRow(*out_, year, payment, rowDate_, amounts(values_.NewRate, values_.NewPayment, balance));
    rowWritten();
    return paidOff || payment == loan_.LoanMonths;
}

}  // namespace

void writeUpdatedHeader(const workfile::Header& header, const QString& loanName,
                        RecordWriter& out) {
    copyHeader(header, loanName, out);
}

void writeCopiedRow(RecordWriter& out, const QString& yearLabel, const QString& paymentLabel,
                    const std::optional<QDate>& date, const UpdateRowAmounts& a) {
    writeRow(out, yearLabel, paymentLabel, date,
             RowAmounts{a.rate, a.payment, a.interest, a.principal, a.extra, a.balance});
}

void writeComputedRow(RecordWriter& out, int year, int payment, const std::optional<QDate>& date,
                      const UpdateRowAmounts& a) {
    writeRow(out, year, payment, date,
             RowAmounts{a.rate, a.payment, a.interest, a.principal, a.extra, a.balance});
}

UpdateResult computeUpdate(const QByteArray& workFile, const UpdateInput& input,
                           const LoanValues& carried, const UpdateValues& carriedValues,
                           const QLocale& locale) {
    OldRows old(workFile);
    return UpdateRun(old, workFile.size(), input, carried, carriedValues, locale).run();
}

UpdateResult computeUpdate(QIODevice& workFile, const UpdateInput& input, const LoanValues& carried,
                           const UpdateValues& carriedValues, const QLocale& locale) {
    OldRows old(workFile);
    return UpdateRun(old, 0, input, carried, carriedValues, locale).run();
}

UpdateResult computeUpdate(QIODevice& workFile, const UpdateInput& input, const LoanValues& carried,
                           const UpdateValues& carriedValues, const QLocale& locale,
                           const UpdatePart& put, std::error_code& error) {
    OldRows old(workFile);
    UpdateRun run(old, 0, input, carried, carriedValues, locale, &put);
    UpdateResult result = run.run();
    error = run.error();
    return result;
}

}  // namespace korvel
