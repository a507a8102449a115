#include "outputs/LoanTable.h"

#include "numbers/DecimalNumber.h"
#include "numbers/Numbers.h"
#include "schedule/NewLoan.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <algorithm>
#include <utility>

namespace korvel {

namespace {

Cell rawCell(const std::optional<Field>& field) {
    if (!field || field->kind == Field::Kind::Empty) return Cell();
    return Cell::textCell(field->text);
}

// The form RecordWriter gives an amount (-12.5, 0.0021, 750): no leading zeros, at most four
// decimals without trailing zeros, and few enough digits to be in range. Such a text needs no
// conversion; a schedule is made of little else.
bool isRecordAmount(const QString& text) {
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype intStart = i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    const qsizetype intDigits = i - intStart;
    if (intDigits == 0 || intDigits > 14 || (intDigits > 1 && text[intStart] == u'0')) return false;
    if (i == text.size()) return !(intStart == 1 && text == QLatin1String("-0"));
    if (text[i] != u'.') return false;
    const qsizetype fracStart = ++i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    return i == text.size() && i - fracStart >= 1 && i - fracStart <= 4 && text[i - 1] != u'0';
}

Cell amountCell(const std::optional<Field>& field) {
    if (field && field->kind == Field::Kind::Number) {
        if (isRecordAmount(field->text)) return Cell::number(field->text);
        if (const auto value = field->toCurrency()) return Cell::number(value->toRecordText());
    }
    return rawCell(field);
}

Cell singleCell(const std::optional<Field>& field) {
    if (field && field->kind == Field::Kind::Number) {
        if (const auto value = field->toSingle()) {
            return Cell::number(numbers::singleRecordText(*value));
        }
    }
    return rawCell(field);
}

Cell integerCell(const std::optional<Field>& field) {
    if (field && field->kind == Field::Kind::Number) {
        if (const auto value = field->toInteger()) return Cell::number(QString::number(*value));
    }
    return rawCell(field);
}

Cell dateCell(const std::optional<Field>& field) {
    if (const auto date = field ? field->toDate() : std::nullopt) {
        // A real date written as #yyyy-mm-dd# already reads as ISO.
        const QString& t = field->text;
        bool iso = t.size() == 10;
        for (qsizetype i = 0; iso && i < t.size(); ++i) {
            iso = (i == 4 || i == 7) ? t[i] == u'-' : isAsciiDigit(t[i]);
        }
        if (iso) return Cell::date(t);
        return Cell::date(date->toString(QStringLiteral("yyyy-MM-dd")));
    }
    return rawCell(field);
}

}  // namespace

// A schedule keeps its rate for years on end: the cell of the last text is reused.
class SingleColumn {
public:
    Cell operator()(const std::optional<Field>& field) {
        if (!field || field->kind != Field::Kind::Number) return singleCell(field);
        if (!last_ || last_->first != field->text) last_.emplace(field->text, singleCell(field));
        return last_->second;
    }

private:
    std::optional<std::pair<QString, Cell>> last_;
};

namespace {

// Digits that read as the number they are written as: 1 to 9 of them, no leading zero.
bool isPlainCount(const QString& digits) {
    if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == u'0')) {
        return false;
    }
    return std::all_of(digits.begin(), digits.end(), isAsciiDigit);
}

// "Payment 12" as the number 12.
Cell labelledNumberCell(const std::optional<Field>& field, const char* prefix) {
    if (field && field->kind == Field::Kind::Text &&
        field->text.startsWith(QLatin1String(prefix))) {
        const QString digits = field->text.mid(qsizetype(qstrlen(prefix)));
        if (isPlainCount(digits)) return Cell::number(digits);  // what a schedule holds
        bool ok = false;
        const int value = digits.toInt(&ok);
        if (ok && !digits.isEmpty() && digits[0].isDigit())
            return Cell::number(QString::number(value));
    }
    return rawCell(field);
}

// yyyy-mm-dd of a date in four-digit years, as the file writes it, into `text`.
void isoDateDigits(const QDate& date, char (&text)[10]) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    const char digits[10] = {
        char('0' + year / 1000),
        char('0' + year / 100 % 10),
        char('0' + year / 10 % 10),
        char('0' + year % 10),
        '-',
        char('0' + month / 10),
        char('0' + month % 10),
        '-',
        char('0' + day / 10),
        char('0' + day % 10),
    };
    std::copy(std::begin(digits), std::end(digits), std::begin(text));
}

bool isLoanNameLabel(const std::optional<Field>& first) {
    return first && first->kind == Field::Kind::Text &&
           first->text == QLatin1String(workfile::kLoanNameLabel);
}

}  // namespace

bool isLoanFile(const QByteArray& bytes) {
    RecordReader reader(bytes);
    return isLoanFile(reader);
}

bool isLoanFile(QIODevice& device) {
    RecordReader reader(device);
    return isLoanFile(reader);
}

bool isLoanFile(RecordReader& reader) {
    return isLoanNameLabel(reader.next());
}

namespace {

std::optional<LoanTable> readTableHeader(RecordReader& reader) {
    const workfile::Header header = workfile::readHeader(reader);
    if (!isLoanNameLabel(header.loanNameLabel())) return std::nullopt;

    LoanTable table;
    table.loanName = Cell::textCell(workfile::textOf(header.loanName()));
    table.amount = amountCell(header.amount());
    table.rate = singleCell(header.rate());
    switch (workfile::termUnitOf(header.termLabel())) {
        case workfile::TermUnit::Years:
            table.termUnit = LoanTable::TermUnit::Years;
            table.term = singleCell(header.termValue());
            break;
        case workfile::TermUnit::Months:
            table.termUnit = LoanTable::TermUnit::Months;
            table.term = integerCell(header.termValue());
            break;
        case workfile::TermUnit::Unknown:
            table.term = rawCell(header.termValue());
            break;
    }
    table.startDate = dateCell(header.startDate());
    return table;
}

// The next row's cells; false when only blanks are left.
bool readTableRow(RecordReader& reader, SingleColumn& rateCell, LoanTable::Row& row) {
    if (reader.atEnd()) return false;
    std::array<std::optional<Field>, LoanTable::kColumns> f;
    for (auto& field : f)
        field = reader.next();
    row = {
        labelledNumberCell(f[0], workfile::kYearPrefix),
        labelledNumberCell(f[1], workfile::kPaymentPrefix),
        dateCell(f[2]),
        rateCell(f[3]),
        amountCell(f[4]),
        amountCell(f[5]),
        amountCell(f[6]),
        amountCell(f[7]),
        amountCell(f[8]),
    };
    return true;
}

}  // namespace

std::optional<LoanTable> readLoanTable(const QByteArray& bytes) {
    RecordReader reader(bytes);
    std::optional<LoanTable> read = readTableHeader(reader);
    if (!read) return std::nullopt;
    SingleColumn rateCell;
    for (LoanTable::Row row; readTableRow(reader, rateCell, row);)
        read->rows.push_back(std::move(row));
    return read;
}

LoanTableReader::LoanTableReader(QIODevice& device)
    : reader_(std::make_unique<RecordReader>(device)),
      header_(readTableHeader(*reader_)),
      rate_(std::make_unique<SingleColumn>()) {}

LoanTableReader::~LoanTableReader() = default;

bool LoanTableReader::next(LoanTable::Row& row) {
    return header_ && readTableRow(*reader_, *rate_, row);
}

std::optional<LoanTable> loanTableHeaderOf(const NewLoanResult& computed) {
    RecordReader reader(computed.file);
    return readTableHeader(reader);
}

bool forEachComputedRow(const NewLoanResult& computed, const LoanTable& header,
                        const std::function<void(const ComputedRowText&)>& row) {
    // A date outside four-digit years is written in a form of its own.
    for (const NewLoanRow& r : computed.rows) {
        if (!r.date.isNull() && (r.date.year() < 1000 || r.date.year() > 9999)) return false;
    }
    // Every row's rate is the header's (one value written in one form); the payment and the
    // extra payment are the same in every row.
    const Cell payment = Cell::number(computed.values.MonthlyPayment.toRecordText());
    const Cell extra = Cell::number(computed.values.MonthExtra.toRecordText());
    // The numbers of every row in record form by one writer, each row a line: one buffer
    // instead of a text per number.
    RecordWriter numbers;
    numbers.reserve(qsizetype(computed.rows.size()) * 48);
    for (const NewLoanRow& r : computed.rows) {
        numbers.integer(r.year).integer(r.payment);
        numbers.currency(r.interest).currency(r.principal).currency(r.balance).endLine();
    }
    const char* at = numbers.bytes().constData();
    auto next = [&at] {
        const char* end = at;
        while (*end != ',' && *end != '\r')
            ++end;
        const QLatin1StringView text(at, end - at);
        at = end + (*end == ',' ? 1 : 2);
        return text;
    };
    char date[10];
    for (const NewLoanRow& r : computed.rows) {
        ComputedRowText text{{}, {}, {}, {}, {}, {}, &header.rate, &payment, &extra};
        text.year = next();
        text.payment = next();
        if (!r.date.isNull()) {
            isoDateDigits(r.date, date);
            text.date = QLatin1StringView(date, 10);
        }
        text.interest = next();
        text.principal = next();
        text.balance = next();
        row(text);
    }
    return true;
}

std::optional<LoanTable> loanTableOf(const NewLoanResult& computed) {
    std::optional<LoanTable> made = loanTableHeaderOf(computed);
    if (!made) return std::nullopt;
    LoanTable& table = *made;
    table.rows.reserve(computed.rows.size());
    Cell year;
    const bool built = forEachComputedRow(computed, table, [&](const ComputedRowText& row) {
        // A year's number is one text for all its rows.
        if (year.text != row.year) year = Cell::number(QString(row.year));
        Cell date;
        if (!row.date.isEmpty()) date = Cell::date(QString(row.date));
        table.rows.push_back({year, Cell::number(QString(row.payment)), std::move(date), *row.rate,
                              *row.monthlyPayment, Cell::number(QString(row.interest)),
                              Cell::number(QString(row.principal)), *row.extra,
                              Cell::number(QString(row.balance))});
    });
    if (!built) return readLoanTable(computed.file);
    return made;
}

}  // namespace korvel
