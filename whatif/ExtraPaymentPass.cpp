#include "whatif/ExtraPaymentPass.h"

#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"
#include "outputs/LoanTable.h"
#include "schedule/MonthlyStep.h"
#include "schedule/WholeLoanSummary.h"
#include "schedule/YearPayment.h"
#include "workfile/Record.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

namespace korvel {

namespace {

// A row of the pass: one copied from the file as it was, or one worked out here.
using PassRow = ComputedRow;

// What ScheduleRow::keepIn leaves of a row whose fields all convert.
void keepRow(LoanValues& loan, const PassRow& row) {
    if (row.date) loan.PaymentDate = *row.date;
    loan.CurrentRate = row.a.rate;
    loan.MonthlyPayment = row.a.payment;
    loan.MonthInterest = row.a.interest;
    loan.MonthPrincipal = row.a.principal;
    loan.MonthExtra = row.a.extra;
    loan.Balance = row.a.balance;
}

// Payment dates from the start date, as QDate::addMonths gives them (a day past the end of its
// month is that month's last), without its calendar conversions for every row.
class PaymentDates {
public:
    explicit PaymentDates(std::optional<QDate> start) : start_(start) {
        if (start_) start_->getDate(&year_, &month_, &day_);
    }
    std::optional<QDate> of(int months) const {
        if (!start_) return std::nullopt;
        const int total = month_ - 1 + months;
        const int year = year_ + total / 12, month = total % 12 + 1;
        // Across the missing year 0 the calendar's own arithmetic holds.
        if (year_ <= 0 || year <= 0 || months < 0) return start_->addMonths(months);
        return QDate(year, month, std::min(day_, QDate(year, month, 1).daysInMonth()));
    }

private:
    std::optional<QDate> start_;
    int year_ = 0, month_ = 0, day_ = 0;
};

// Whether `label` is `prefix` followed by `number` as the program writes it, without building
// that text for every row.
bool isLabel(const QString& label, const char* prefix, int number) {
    const QLatin1StringView start(prefix);
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return label.size() == start.size() + (end - digits) && label.startsWith(start) &&
           QStringView(label).sliced(start.size()) == QLatin1StringView(digits, end);
}

// The rows of a file the pass can take: every field converts and each row carries the program's
// own labels in order ("Year y", "Payment m", m counting from 1).
std::optional<std::vector<PassRow>> plainRows(RecordReader& reader, std::size_t expected) {
    std::vector<PassRow> rows;
    rows.reserve(expected);
    // Only the balance changes in every row: the other amounts are converted once per new text.
    RepeatingField<float> rateOf(&Field::toSingle);
    RepeatingField<Currency> paymentOf(&Field::toCurrency), interestOf(&Field::toCurrency),
        principalOf(&Field::toCurrency), extraOf(&Field::toCurrency);
    while (const std::optional<ScheduleRow> row = readRow(reader)) {
        PassRow r;
        r.payment = int(rows.size()) + 1;
        r.year = (r.payment - 1) / 12 + 1;
        if (!isLabel(row->yearLabel(), workfile::kYearPrefix, r.year) ||
            !isLabel(row->paymentLabel(), workfile::kPaymentPrefix, r.payment)) {
            return std::nullopt;
        }
        const auto rate = rateOf(row->rateField());
        const auto payment = paymentOf(row->paymentField()),
                   interest = interestOf(row->interestField()),
                   principal = principalOf(row->principalField()),
                   extra = extraOf(row->extraField()), balance = row->balance();
        if (!rate || !payment || !interest || !principal || !extra || !balance) return std::nullopt;
        const std::optional<Field>& date = row->dateField();
        if (date && date->kind != Field::Kind::Empty && !date->toDate()) return std::nullopt;
        r.date = row->date();
        r.a = {*rate, *payment, *interest, *principal, *extra, *balance};
        rows.push_back(r);
    }
    return rows;
}

// The extra payments stored in the file's rows, summed from payment 1: what the later years can
// take off the balance at most. Only for extra payments from 0 to 10,000,000,000 each, whose sums
// stay far inside Currency's range.
class StoredSums {
public:
    explicit StoredSums(const std::vector<PassRow>& rows) {
        // No more rows than a term has months.
        if (rows.size() > std::size_t(std::numeric_limits<std::int16_t>::max())) return;
        sums_.reserve(rows.size() + 1);
        sums_.push_back(0);
        for (const PassRow& row : rows) {
            const std::int64_t extra = row.a.extra.raw();
            if (extra < 0 || extra > kLargest) {
                sums_.clear();
                return;
            }
            sums_.push_back(sums_.back() + extra);
        }
    }
    bool usable() const { return !sums_.empty(); }
    // Payments `from` to `to`, in ten-thousandths.
    std::int64_t between(int from, int to) const {
        return sums_[std::size_t(to)] - sums_[std::size_t(from - 1)];
    }

    static constexpr std::int64_t kLargest = 10'000'000'000LL * Currency::kScale;

private:
    std::vector<std::int64_t> sums_;
};

// Where the later years of one Update start, so that they can be worked out to the end of one
// year (all the next Update reads of them) and, for the last Update, to the end of the loan.
struct LaterYears {
    Currency running;
    LoanValues loan;
    UpdateValues values;
    std::optional<QDate> rowDate;
    int yearShown = 0;
    bool oneRate = false;
    Currency firstPayment;
    float firstRate = 0;
    std::int16_t termMonths = 0;
    // The dates are worked out only for rows that are written: the next Update reads none of them.
    bool dated = true;
    // The extra payments of the file the Update reads: those first stored, up to the row where
    // the shortest file written since ended; none after it.
    const std::vector<PassRow>* stored = nullptr;
    int storedUpTo = 0;

    Currency storedExtra(int payment) const {
        return payment <= storedUpTo ? (*stored)[std::size_t(payment - 1)].a.extra : Currency();
    }

    // Whether the file written surely has a row `payment` without working the months up to it
    // out. While the loan keeps one rate it keeps payment 1's payment; when that covers the
    // month's interest on the balance the later years start from, the interest falls with the
    // balance and the payment covers it every month: each month takes at most the payment and
    // its stored extra payment off the balance. What is left after the month before `payment`
    // is then above 0.
    bool surelyReaches(int payment, const StoredSums& sums) const {
        const int from = 12 * yearShown + 1;
        if (!oneRate || !sums.usable() || payment > termMonths || payment <= from) return false;
        if (!(firstRate >= 0) || running <= Currency() || running.raw() > StoredSums::kLargest ||
            firstPayment.raw() > StoredSums::kLargest) {
            return false;
        }
        const std::optional<Currency> interest = monthly::interestInDouble(running, firstRate);
        if (!interest || firstPayment < *interest) return false;
        const std::int64_t most =
            std::int64_t(payment - from) * firstPayment.raw() + sums.between(from, payment - 1);
        return running.raw() > most;
    }

    void keepFirstWhileOneRate() {
        if (!oneRate) return;
        values.NewPayment = firstPayment;
        values.NewRate = firstRate;
    }
    void startYear(Currency balance, int monthsLeft) {
        assignIf(values.NewPayment, yearPayment(balance, values.NewRate, monthsLeft));
        keepFirstWhileOneRate();
    }

    // The rows of the years after the one shown, up to `lastYear`, each with the extra payment
    // the file read holds for it.
    std::vector<PassRow> run(int lastYear) {
        std::vector<PassRow> rows;
        loan.LoanMonths = termMonths;
        const int loanYears = int(workfile::loanYearsOf(termMonths));
        startYear(running, loan.LoanMonths - 12 * yearShown);
        for (int y = yearShown + 1; y <= std::min(loanYears, lastYear); ++y) {
            const int first = 12 * (y - 1) + 1;
            for (int m = first; m <= first + 11; ++m) {
                loan.MonthExtra = storedExtra(m);
                if (rowDate && dated) rowDate = rowDate->addMonths(1);
                assignIf(loan.MonthInterest, monthly::interestInDouble(running, values.NewRate));
                monthly::payPrincipal(values.NewPayment, loan.MonthInterest, loan.MonthExtra,
                                      loan.MonthPrincipal, running);
                const bool paidOff = running <= Currency();
                if (paidOff) {
                    monthly::payOff(loan.MonthInterest, loan.MonthPrincipal, running,
                                    values.NewPayment);
                }
                rows.push_back({y,
                                m,
                                rowDate,
                                {values.NewRate, values.NewPayment, loan.MonthInterest,
                                 loan.MonthPrincipal, loan.MonthExtra, running}});
                if (paidOff || m == loan.LoanMonths) return rows;
            }
            startYear(running, loan.LoanMonths - (first + 11));
        }
        return rows;
    }
};

// Whether every row from the second on of `rows` carries `rate`: extended as rows are added, and
// started again for another rate.
class SameRate {
public:
    bool all(const std::vector<PassRow>& rows, float rate) {
        if (!known_ || rate != rate_) {
            known_ = true;
            rate_ = rate;
            checked_ = 1;
            all_ = true;
        }
        for (; all_ && checked_ < rows.size(); ++checked_)
            all_ = rows[checked_].a.rate == rate_;
        return all_;
    }

private:
    bool known_ = false;
    float rate_ = 0;
    std::size_t checked_ = 1;
    bool all_ = true;
};

}  // namespace

namespace {

// The rate and payment boxes as the Update reads them: the Single and the Currency of each.
std::optional<float> rateBox(const QString& text, const QLocale& locale) {
    const auto rate = typed::rate(text, locale);
    if (!rate) return std::nullopt;
    return rate->single;
}

std::optional<Currency> paymentBox(const QString& text, const QLocale& locale) {
    const auto payment = typed::amount(text, locale);
    if (!payment) return std::nullopt;
    return payment->currency;
}

// yearBoxes with the rate and payment boxes already read.
std::optional<YearBoxes> boxesOf(const QString& loanName, int before, const QString& rateText,
                                 const QString& paymentText, const std::optional<float>& rate,
                                 const std::optional<Currency>& payment,
                                 const std::vector<ShownExtra>& shown, int first, int last,
                                 const AddedExtra& added, const QLocale& locale, bool typedTexts) {
    YearBoxes boxes{{loanName, before, rateText, paymentText, {}}, {}, 0, {}};
    UpdateInput& update = boxes.update;
    if (!rate || !payment) return std::nullopt;
    boxes.rate = *rate;
    boxes.payment = *payment;
    for (int i = 0; i < 12; ++i) {
        const int payment = before + i + 1;
        const bool stored = std::size_t(i) < shown.size();
        if (payment >= first && payment <= last) {
            // The amount goes on top of what the month already pays extra, to the last decimal
            // stored rather than the cents the box shows. Its record text reads back as itself.
            const Currency extra = stored ? shown[std::size_t(i)].stored : Currency();
            const std::optional<Currency> sum = Currency::add(extra, added(payment));
            if (!sum || !typed::amountInBounds(*sum)) return std::nullopt;
            if (typedTexts)
                update.extraTexts[i] = typed::withDecimalPoint(sum->toRecordText(), locale);
            boxes.extras[std::size_t(i)] = *sum;
        } else {
            // A row the window does not show keeps its box's initial 0.
            update.extraTexts[i] = stored ? shown[std::size_t(i)].box : QStringLiteral("0");
            const std::optional<Currency> extra = typed::extraPayment(update.extraTexts[i], locale);
            if (!extra) return std::nullopt;
            boxes.extras[std::size_t(i)] = *extra;
        }
    }
    return boxes;
}

// The rate and payment boxes of one year after another as the pass reads them: the texts the
// window shows for the rate and payment held, read back as Update reads them. A schedule keeps
// them year after year; each is read once.
class ShownRateAndPayment {
public:
    explicit ShownRateAndPayment(const QLocale& locale) : locale_(locale) {}
    std::optional<float> rate(float held) {
        if (!rateKnown_ ||
            std::bit_cast<std::uint32_t>(held) != std::bit_cast<std::uint32_t>(heldRate_)) {
            rate_ =
                rateBox(typed::withDecimalPoint(numbers::singleRecordText(held), locale_), locale_);
            heldRate_ = held;
            rateKnown_ = true;
        }
        return rate_;
    }
    std::optional<Currency> payment(Currency held) {
        if (!paymentKnown_ || held != heldPayment_) {
            payment_ = paymentBox(held.toCurrencyText(locale_), locale_);
            heldPayment_ = held;
            paymentKnown_ = true;
        }
        return payment_;
    }

private:
    const QLocale& locale_;
    bool rateKnown_ = false, paymentKnown_ = false;
    float heldRate_ = 0;
    Currency heldPayment_;
    std::optional<float> rate_;
    std::optional<Currency> payment_;
};

}  // namespace

std::optional<YearBoxes> yearBoxes(const QString& loanName, int before, const QString& rateText,
                                   const QString& paymentText, const std::vector<ShownExtra>& shown,
                                   int first, int last, const AddedExtra& added,
                                   const QLocale& locale, bool typedTexts) {
    return boxesOf(loanName, before, rateText, paymentText, rateBox(rateText, locale),
                   paymentBox(paymentText, locale), shown, first, last, added, locale, typedTexts);
}

namespace {

// The pass on the file `reader` reads from its start, `size` bytes long; `held` is the file when
// it is held, for the result that updates no year.
std::optional<RecurringExtraResult> onePass(RecordReader& reader, qint64 size,
                                            const QByteArray& held, const QString& loanName,
                                            int firstPayment, int lastPayment,
                                            const AddedExtra& added, const LoanValues& carried,
                                            const UpdateValues& carriedValues,
                                            const QLocale& locale) {
    const workfile::Header header = workfile::readHeader(reader);
    const std::optional<Currency> amount =
        header.amount() ? header.amount()->toCurrency() : std::nullopt;
    const std::optional<std::int16_t> termMonths =
        workfile::loanMonthsOf(workfile::termUnitOf(header.termLabel()), header.termValue(),
                               workfile::UnknownUnit::Months);
    if (!amount || !termMonths) return std::nullopt;
    const PaymentDates dates(header.startDate() ? header.startDate()->toDate() : std::nullopt);
    // Room for the rows at once: the program writes some 50 to 80 bytes a row.
    // Room for no more rows than a term has months, however long a file's fields.
    const qint64 most = qint64(std::numeric_limits<std::int16_t>::max()) + 1;
    const std::optional<std::vector<PassRow>> read =
        plainRows(reader, std::size_t(std::min(size / 48, most)));
    if (!read || read->empty()) return std::nullopt;
    const std::vector<PassRow>& original = *read;
    const int firstYear = (firstPayment - 1) / 12 + 1;
    const int lastYear = (lastPayment - 1) / 12 + 1;
    const std::size_t firstRow = 12 * std::size_t(firstYear - 1);
    // The payments after the first year concerned with an extra payment stored: each Update
    // carries it on while every file before it reached that row.
    std::vector<int> storedAfter;
    for (std::size_t i = firstRow + 12; i < original.size(); ++i) {
        if (original[i].a.extra != Currency()) storedAfter.push_back(int(i) + 1);
    }
    int storedUpTo = int(original.size());
    const StoredSums storedSums(original);

    // The window's load leaves the last row and the loan amount in the shared variables.
    auto opened = [&amount](LoanValues state, const PassRow& last) {
        keepRow(state, last);
        state.LoanAmount = *amount;
        return state;
    };
    RecurringExtraResult result{held, opened(carried, original.back()), carriedValues, 0, {}};

    std::vector<PassRow> rows;
    rows.reserve(original.size() + 12);
    rows.assign(original.begin(),
                original.begin() + std::ptrdiff_t(std::min(firstRow, original.size())));
    std::vector<PassRow> yearRows;
    for (std::size_t i = firstRow; i < original.size() && i < firstRow + 12; ++i)
        yearRows.push_back(original[i]);
    // The later years of the last Update, and how the file the previous one left goes on after
    // the rows kept: the file itself before the first Update.
    std::optional<LaterYears> later;
    bool laterHasTwoRows = false;
    SameRate sameRate;
    ShownRateAndPayment shownBoxes(locale);

    for (int year = firstYear; year <= lastYear; ++year) {
        if (yearRows.empty()) break;
        const int before = 12 * (year - 1);
        std::vector<ShownExtra> shown;
        for (const PassRow& row : yearRows) {
            // Only a box the amount does not go into keeps the text the window shows.
            const bool concerned = row.payment >= firstPayment && row.payment <= lastPayment;
            shown.push_back(
                {row.a.extra, concerned ? QString() : row.a.extra.toCurrencyText(locale)});
        }
        const std::optional<YearBoxes> boxes =
            boxesOf(loanName, before, QString(), QString(), shownBoxes.rate(yearRows.back().a.rate),
                    shownBoxes.payment(yearRows.front().a.payment), shown, firstPayment,
                    lastPayment, added, locale, false);
        if (!boxes) break;
        // The Update of this year, on the file the previous one left: its boxes as yearBoxes
        // read them.
        const std::optional<float> typedRate = boxes->rate;
        LoanValues loan = result.loan;
        UpdateValues values = result.values;
        loan.LoanAmount = *amount;
        keepRow(loan, rows.empty() ? yearRows.front() : rows.front());
        const Currency firstOfLoan = loan.MonthlyPayment;
        const float firstRate = loan.CurrentRate;
        bool oneRate = false;
        if (!later) {
            // The file as it was: its rows from the second to the next-to-last against the rate.
            for (std::size_t i = 1;; ++i) {
                if (i + 1 >= original.size()) {
                    oneRate = true;
                    if (i < original.size()) keepRow(loan, original[i]);
                    break;
                }
                loan.CurrentRate = original[i].a.rate;
                if (!typedRate || original[i].a.rate != *typedRate) {
                    keepRow(loan, original[i]);
                    break;
                }
            }
        } else {
            // The rows kept, then the later years, which all carry one rate.
            oneRate = typedRate && sameRate.all(rows, *typedRate) &&
                      (!laterHasTwoRows || yearRows.front().a.rate == *typedRate);
        }
        if (!rows.empty()) keepRow(loan, rows.back());
        assignIf(values.NewRate, typedRate);
        values.NewPayment = boxes->payment;
        if (oneRate) {
            values.NewPayment = firstOfLoan;
            values.NewRate = firstRate;
        }

        // The year shown, with the typed extra payments.
        if (before == 0) loan.Balance = loan.LoanAmount;
        const std::optional<Currency> rate = monthly::rateAsCurrency(values.NewRate);
        std::optional<QDate> rowDate;
        bool paidOff = false;
        for (int m = before + 1; m <= before + 12; ++m) {
            rowDate = dates.of(m);
            assignIf(loan.MonthInterest, monthly::interestAtCurrencyRate(loan.Balance, rate));
            // An empty box is no extra payment, never the one last read.
            loan.MonthExtra = boxes->extras[std::size_t(m - before - 1)];
            monthly::payPrincipal(values.NewPayment, loan.MonthInterest, loan.MonthExtra,
                                  loan.MonthPrincipal, loan.Balance);
            if (loan.Balance < Currency()) {
                monthly::payOff(loan.MonthInterest, loan.MonthPrincipal, loan.Balance,
                                values.NewPayment);
            }
            rows.push_back({year,
                            m,
                            rowDate,
                            {values.NewRate, values.NewPayment, loan.MonthInterest,
                             loan.MonthPrincipal, loan.MonthExtra, loan.Balance}});
            if (loan.Balance <= Currency()) {
                paidOff = true;
                break;
            }
        }
        ++result.yearsUpdated;
        yearRows.clear();
        if (paidOff) {
            later.reset();
            result.loan = loan;
            result.values = values;
            // The next year has no row: the loop ends with this file.
            continue;
        }
        later = LaterYears{loan.Balance, loan,        values,    rowDate,    year,
                           oneRate,      firstOfLoan, firstRate, *termMonths};
        later->stored = &original;
        later->storedUpTo = storedUpTo;
        // Only the next year of them is read before the next Update rewrites them, and of the
        // years after it only whether the file reaches the last stored extra payment still read.
        if (year < lastYear) {
            while (!storedAfter.empty() && storedAfter.back() > storedUpTo)
                storedAfter.pop_back();
            const int nextEnd = 12 * (year + 1);
            int reach = storedAfter.empty() ? nextEnd : std::max(nextEnd, storedAfter.back());
            // A file that surely reaches it keeps it: the next year is all there is to work out.
            if (reach > nextEnd && later->surelyReaches(reach, storedSums)) reach = nextEnd;
            LaterYears next = *later;
            next.dated = false;
            std::vector<PassRow> ahead = next.run((reach - 1) / 12 + 1);
            const int written = ahead.empty() ? 12 * year : ahead.back().payment;
            if (written < reach) storedUpTo = std::min(storedUpTo, written);
            for (const PassRow& row : ahead) {
                if (row.payment > nextEnd) break;
                yearRows.push_back(row);
            }
            laterHasTwoRows = yearRows.size() >= 2;
        }
        result.loan = loan;
        result.loan.LoanMonths = *termMonths;
    }
    if (result.yearsUpdated == 0) return result;

    if (later) {
        const std::vector<PassRow> rest = later->run(int(workfile::loanYearsOf(*termMonths)));
        rows.insert(rows.end(), rest.begin(), rest.end());
        result.loan = later->loan;
        result.values = later->values;
    }
    RecordWriter out;
    // Some 50 to 80 bytes a row, in the program's own form.
    out.reserve(qsizetype(96 * rows.size()) + 1024);
    writeUpdatedHeader(header, loanName, out);
    for (const PassRow& row : rows)
        writeComputedRow(out, row.year, row.payment, row.date, row.a);
    result.file = out.bytes();
    // Update shows the year again, whose load leaves the last row in the shared variables.
    result.loan = opened(result.loan, rows.back());
    result.rows = std::move(rows);
    return result;
}

}  // namespace

std::optional<RecurringExtraResult> addExtraPaymentsInOnePass(const QByteArray& workFile,
                                                              const QString& loanName, int first,
                                                              int last, const AddedExtra& added,
                                                              const LoanValues& carried,
                                                              const UpdateValues& carriedValues,
                                                              const QLocale& locale) {
    // Every row is read and checked: a cut or garbled one leaves the pass to the Updates.
    if (!isLoanFile(workFile)) return std::nullopt;
    RecordReader reader(workFile);
    return onePass(reader, workFile.size(), workFile, loanName, first, last, added, carried,
                   carriedValues, locale);
}

std::optional<RecurringExtraResult> addExtraPaymentsInOnePass(
    QIODevice& workFile, const QString& loanName, int first, int last, const AddedExtra& added,
    const LoanValues& carried, const UpdateValues& carriedValues, const QLocale& locale) {
    const qint64 start = workFile.pos();
    if (!isLoanFile(workFile) || !workFile.seek(start)) return std::nullopt;
    RecordReader reader(workFile);
    return onePass(reader, workFile.size() - start, QByteArray(), loanName, first, last, added,
                   carried, carriedValues, locale);
}

}  // namespace korvel
