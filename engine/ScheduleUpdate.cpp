#include "engine/ScheduleUpdate.h"

#include "engine/LoanState.h"
#include "engine/Numbers.h"
#include "engine/Record.h"
#include "engine/ScheduleRow.h"
#include "engine/WorkFile.h"
#include "engine/YearPayment.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvel {

namespace {

template <typename T>
void assignIf(T& target, const std::optional<T>& value) {
    if (value) target = *value;
}

// The header's label and value fields written back in their own types.
void copyHeader(const workfile::Header& header, const QString& loanName, RecordWriter& out) {
    auto label = [&out, &header](int i) { out.text(workfile::textOf(header.fields[i])); };
    auto currencyOf = [&out](const std::optional<Field>& f) {
        const auto value = f ? f->toCurrency() : std::nullopt;
        value ? out.currency(*value) : out.empty();
    };
    auto singleOf = [&out](const std::optional<Field>& f) {
        const auto value = f ? f->toSingle() : std::nullopt;
        value ? out.single(*value) : out.empty();
    };
    label(0);
    out.text(loanName).endLine();
    label(2);
    currencyOf(header.amount());
    out.endLine();
    label(4);
    singleOf(header.rate());
    out.endLine();
    label(6);
    if (workfile::termUnitOf(header.termLabel()) == workfile::TermUnit::Months) {
        const auto months = header.termValue() ? header.termValue()->toInteger() : std::nullopt;
        months ? out.integer(*months) : out.empty();
    } else {
        singleOf(header.termValue());
    }
    out.endLine();
    label(8);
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

}  // namespace

QByteArray computeUpdate(const QByteArray& workFile, const UpdateInput& input, LoanState& s,
                         UpdateValues& values, const QLocale& locale) {
    const std::optional<float> typedRate = numbers::typedSingle(input.rateText, locale);

    // The old schedule, read once: the one-rate scan, the copy and the later years all walk it.
    RecordReader reader(workFile);
    const workfile::Header header = workfile::readHeader(reader);
    std::vector<ScheduleRow> old;
    old.reserve(std::size_t(workFile.size() / 64));
    while (auto row = readRow(reader))
        old.push_back(std::move(*row));

    // Whether the loan keeps one rate: no row from payment 2 to the next-to-last differs from the
    // typed rate.
    if (header.amount()) assignIf(s.LoanAmount, header.amount()->toCurrency());
    if (!old.empty()) old.front().keepIn(s);
    const Currency firstPayment = s.MonthlyPayment;
    const float firstRate = s.CurrentRate;
    bool oneRate = false;
    // Only the rate is looked at; the row the scan stops at lands in the shared variables.
    RepeatingField<float> rateOf(&Field::toSingle);
    for (std::size_t i = 1;; ++i) {
        if (i + 1 >= old.size()) {
            oneRate = true;
            if (i < old.size()) old[i].keepIn(s);
            break;
        }
        const std::optional<float> rate = rateOf(old[i].fields[3]);
        if (rate) s.CurrentRate = *rate;
        if (!typedRate || !rate || *rate != *typedRate) {
            old[i].keepIn(s);
            break;
        }
    }

    RecordWriter out;
    out.reserve(workFile.size() + 1024);
    copyHeader(header, input.loanName, out);

    // The rows before the year shown, as they were.
    std::size_t next = 0;
    QString yearLabel = label(workfile::kYearPrefix, 0);
    QString paymentLabel = label(workfile::kPaymentPrefix, 0);
    while (numberAfter(paymentLabel, 7) != input.before && next < old.size()) {
        const ScheduleRow& row = old[next++];
        row.keepIn(s);
        yearLabel = row.yearLabel();
        paymentLabel = row.paymentLabel();
        writeRow(out, yearLabel, paymentLabel, row.date(),
                 {s.CurrentRate, s.MonthlyPayment, s.MonthInterest, s.MonthPrincipal, s.MonthExtra,
                  s.Balance});
    }
    const int yearShown = numberAfter(yearLabel, 4).value_or(input.before / 12) + 1;

    const workfile::TermUnit unit = workfile::termUnitOf(header.termLabel());
    std::int16_t termMonths = s.LoanMonths;
    if (unit == workfile::TermUnit::Years) {
        if (const auto years = header.termValue() ? header.termValue()->toDouble() : std::nullopt) {
            assignIf(termMonths, numbers::integerFromDouble(12.0 * *years));
        }
    } else if (header.termValue()) {
        assignIf(termMonths, header.termValue()->toInteger());
    }
    const int loanYears = int(workfile::loanYearsOf(termMonths));

    assignIf(values.NewRate, typedRate);
    assignIf(values.NewPayment, numbers::typedCurrency(input.paymentText, locale));
    auto keepFirstWhileOneRate = [&] {
        if (!oneRate) return;
        values.NewPayment = firstPayment;
        values.NewRate = firstRate;
    };
    keepFirstWhileOneRate();

    // The year shown, with the typed extra payments; its dates count from the starting date.
    const std::optional<QDate> start =
        header.startDate() ? header.startDate()->toDate() : std::nullopt;
    if (input.before == 0) s.Balance = s.LoanAmount;
    const std::optional<Currency> rateAsCurrency = Currency::fromDouble(double(values.NewRate));
    std::optional<QDate> rowDate;
    s.FirstPayment = 12 * (yearShown - 1) + 1;
    s.LastPayment = s.FirstPayment + 11;
    for (int m = s.FirstPayment; m <= s.LastPayment; ++m) {
        rowDate = start ? std::optional<QDate>(start->addMonths(m)) : std::nullopt;
        if (rateAsCurrency) {
            if (const auto product = Currency::multiply(s.Balance, *rateAsCurrency)) {
                assignIf(s.MonthInterest, Currency::fromDouble(product->toDouble() / 1200.0));
            }
        }
        assignIf(s.MonthExtra,
                 numbers::typedCurrency(input.extraTexts[m - s.FirstPayment], locale));
        assignIf(s.MonthPrincipal, Currency::subtract(values.NewPayment, s.MonthInterest));
        if (const auto less = Currency::subtract(s.Balance, s.MonthPrincipal)) {
            assignIf(s.Balance, Currency::subtract(*less, s.MonthExtra));
        }
        if (s.Balance < Currency()) {
            // The last payment only takes what is left.
            assignIf(s.MonthPrincipal, Currency::add(s.MonthPrincipal, s.Balance));
            s.Balance = Currency();
            assignIf(values.NewPayment, Currency::add(s.MonthInterest, s.MonthPrincipal));
        }
        writeRow(out, yearShown, m, rowDate,
                 {values.NewRate, values.NewPayment, s.MonthInterest, s.MonthPrincipal,
                  s.MonthExtra, s.Balance});
        if (s.Balance <= Currency()) return out.bytes();
    }

    // The later years keep the extra payments stored in them.
    next = std::min(next + 12, old.size());
    Currency running = s.Balance;
    s.LoanMonths = termMonths;
    assignIf(values.NewPayment,
             yearPayment(running, values.NewRate, s.LoanMonths - 12 * yearShown));
    keepFirstWhileOneRate();
    for (int y = yearShown + 1; y <= loanYears; ++y) {
        s.FirstPayment = 12 * (y - 1) + 1;
        s.LastPayment = s.FirstPayment + 11;
        for (int m = s.FirstPayment; m <= s.LastPayment; ++m) {
            if (next < old.size()) {
                // Of the old row only its extra payment is used.
                if (const auto extra = old[next++].extra()) s.MonthExtra = *extra;
            } else {
                // The old schedule had ended: no extra payment is stored for this month.
                s.MonthExtra = Currency();
            }
            // Each date one calendar month after the row before it.
            if (rowDate) rowDate = rowDate->addMonths(1);
            assignIf(s.MonthInterest,
                     Currency::fromDouble(running.toDouble() * double(values.NewRate) / 1200.0));
            assignIf(s.MonthPrincipal, Currency::subtract(values.NewPayment, s.MonthInterest));
            if (const auto less = Currency::subtract(running, s.MonthPrincipal)) {
                assignIf(running, Currency::subtract(*less, s.MonthExtra));
            }
            const bool paidOff = running <= Currency();
            if (paidOff) {
                assignIf(s.MonthPrincipal, Currency::add(s.MonthPrincipal, running));
                assignIf(values.NewPayment, Currency::add(s.MonthInterest, s.MonthPrincipal));
                running = Currency();
            }
            writeRow(out, y, m, rowDate,
                     {values.NewRate, values.NewPayment, s.MonthInterest, s.MonthPrincipal,
                      s.MonthExtra, running});
            if (paidOff || m == s.LoanMonths) return out.bytes();
        }
        assignIf(values.NewPayment,
                 yearPayment(running, values.NewRate, s.LoanMonths - s.LastPayment));
        keepFirstWhileOneRate();
    }
    return out.bytes();
}

}  // namespace korvel
