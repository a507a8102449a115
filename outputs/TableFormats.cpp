#include "outputs/TableFormats.h"

#include "schedule/NewLoan.h"
#include "workfile/Record.h"

#include <algorithm>

namespace korvel {

namespace {

constexpr const char* kColumnNames[LoanTable::kColumns] = {
    "Year",
    "Payment",
    "Date",
    "Rate (%)",
    "Monthly Payment ($)",
    "Interest ($)",
    "Principal ($)",
    "Extra Payment ($)",
    "Balance ($)",
};

constexpr const char* kLoanColumnNames[] = {
    "Loan Name", "Amount of Loan ($)", "Initial Interest Rate (%)",
    "Term",      "Term Unit",          "Loan Starting Date",
};

constexpr const char* kJsonKeys[LoanTable::kColumns] = {
    "year",     "payment",   "date",  "rate",    "monthlyPayment",
    "interest", "principal", "extra", "balance",
};

// Semicolons where the numbers take a decimal comma, so that the comma stays inside its field.
char csvSeparator(const CsvForm& form) {
    return form.decimalComma ? ';' : ',';
}

// Appends `text` as UTF-8; a number or a date (all a schedule's cells but one) is ASCII and is
// copied as it is, without a converted copy of its own.
void appendUtf8(QByteArray& out, const QString& text) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out.truncate(start);
            out += text.toUtf8();
            return;
        }
        *to++ = char(c.unicode());
    }
}

// A number or date in the plain form is copied as it is; a text, or a number written with a
// decimal comma, goes through the field's own form.
void appendCsvField(QByteArray& out, const Cell& cell, const CsvForm& form) {
    const bool plain = cell.kind != Cell::Kind::Text && !form.decimalComma;
    appendUtf8(out, plain ? cell.text : csvField(cell, form));
}

void appendJsonValue(QByteArray& out, const Cell& cell) {
    if (cell.kind == Cell::Kind::Number || cell.kind == Cell::Kind::Boolean) {
        appendUtf8(out, cell.text);
    } else {
        appendUtf8(out, jsonValue(cell));
    }
}

// The fields of one line, without its line end.
void appendCsvLine(QByteArray& out, const Cell* cells, std::size_t count, const CsvForm& form) {
    const char separator = csvSeparator(form);
    for (std::size_t c = 0; c < count; ++c) {
        if (c) out += separator;
        appendCsvField(out, cells[c], form);
    }
}

// `  "key": value,` and its line end: one of the values before the array.
void appendJsonMember(QByteArray& out, const char* key, const Cell& cell) {
    out += "  \"";
    out += key;
    out += "\": ";
    appendJsonValue(out, cell);
    out += ",\n";
}

// `"key": [`, one object a line, and the array's end, each row as `next` gives it (none at the
// end); `flush` is told after each row.
template <typename Next, typename Key, typename Flush>
void appendJsonArray(QByteArray& out, const char* arrayKey, Next next, std::size_t count, Key keyOf,
                     Flush flush) {
    out += "  \"";
    out += arrayKey;
    out += "\": [";
    bool first = true;
    while (const auto* row = next()) {
        out += first ? "\n    {" : ",\n    {";
        first = false;
        for (std::size_t c = 0; c < count; ++c) {
            if (c) out += ", ";
            out += '"';
            out += keyOf(c);
            out += "\": ";
            appendJsonValue(out, (*row)[c]);
        }
        out += '}';
        flush();
    }
    out += first ? "]\n" : "\n  ]\n";
}

// The rows of a vector in turn, then none.
template <typename Rows>
auto eachOf(const Rows& rows) {
    return [at = rows.begin(), end = rows.end()]() mutable { return at == end ? nullptr : &*at++; };
}

// What a streamed table holds before it hands its text on.
constexpr qsizetype kStreamChunk = 64 * 1024;

bool startsLikeFormula(const QString& text) {
    if (text.isEmpty()) return false;
    switch (text[0].unicode()) {
        case u'=':
        case u'+':
        case u'-':
        case u'@':
        case u'\t':
        case u'\r':
            return true;
        default:
            return false;
    }
}

// "years", "months", or nothing when the file's term label is neither.
Cell termUnitCell(const LoanTable& table) {
    switch (table.termUnit) {
        case LoanTable::TermUnit::Years:
            return Cell::textCell(QStringLiteral("years"));
        case LoanTable::TermUnit::Months:
            return Cell::textCell(QStringLiteral("months"));
        case LoanTable::TermUnit::Unknown:
            break;
    }
    return Cell();
}

}  // namespace

QString csvField(const Cell& cell, const CsvForm& form) {
    const QLatin1Char separator(csvSeparator(form));
    // Numbers and dates hold nothing that needs quoting.
    if (cell.kind == Cell::Kind::Number && form.decimalComma) {
        return QString(cell.text).replace(u'.', u',');
    }
    if (cell.kind != Cell::Kind::Text) return cell.text;
    QString text = cell.text;
    if (startsLikeFormula(text)) text.prepend(u'\'');
    if (text.contains(separator) || text.contains(u'"') || text.contains(u'\r') ||
        text.contains(u'\n')) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + text + u'"';
    }
    return text;
}

QString jsonValue(const Cell& cell) {
    if (cell.kind == Cell::Kind::Empty) return QStringLiteral("null");
    if (cell.kind == Cell::Kind::Number || cell.kind == Cell::Kind::Boolean) return cell.text;
    QString out = QStringLiteral("\"");
    for (const QChar c : cell.text) {
        switch (c.unicode()) {
            case u'"':
                out += QLatin1String("\\\"");
                break;
            case u'\\':
                out += QLatin1String("\\\\");
                break;
            case u'\n':
                out += QLatin1String("\\n");
                break;
            case u'\r':
                out += QLatin1String("\\r");
                break;
            case u'\t':
                out += QLatin1String("\\t");
                break;
            default:
                if (c.unicode() < 0x20) {
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
                } else {
                    out += c;
                }
        }
    }
    return out + u'"';
}

namespace {

// The loan's values, repeated on every row so that the file keeps a single header row; empty
// without --with-loan.
QByteArray csvLoanFields(const LoanTable& table, const CsvForm& form) {
    const char separator = csvSeparator(form);
    QByteArray loan;
    if (form.withLoan) {
        const Cell unit = termUnitCell(table);
        for (const Cell* cell :
             {&table.loanName, &table.amount, &table.rate, &table.term, &unit, &table.startDate}) {
            appendCsvField(loan, *cell, form);
            loan += separator;
        }
    }
    return loan;
}

// The header row, with room for the rows to follow.
QByteArray csvHeaderRow(const CsvForm& form, qsizetype rows, qsizetype loanSize) {
    const char separator = csvSeparator(form);
    QByteArray bytes;
    bytes.reserve(160 + rows * (72 + loanSize));
    if (form.withLoan) {
        for (const char* name : kLoanColumnNames) {
            bytes += name;
            bytes += separator;
        }
    }
    for (int c = 0; c < LoanTable::kColumns; ++c) {
        if (c) bytes += separator;
        bytes += kColumnNames[c];
    }
    bytes += "\r\n";
    return bytes;
}

}  // namespace

namespace {

template <typename Next, typename Flush>
void appendCsvRows(QByteArray& bytes, const QByteArray& loan, const CsvForm& form, Next next,
                   Flush flush) {
    while (const LoanTable::Row* row = next()) {
        bytes += loan;
        appendCsvLine(bytes, row->data(), row->size(), form);
        bytes += "\r\n";
        flush();
    }
}

}  // namespace

QByteArray writeCsv(const LoanTable& table, const CsvForm& form) {
    const QByteArray loan = csvLoanFields(table, form);
    QByteArray bytes = csvHeaderRow(form, qsizetype(table.rows.size()), loan.size());
    appendCsvRows(bytes, loan, form, eachOf(table.rows), [] {});
    return bytes;
}

void streamCsv(const LoanTable& header, const CsvForm& form, const TableRows& next,
               const TableSink& sink) {
    const QByteArray loan = csvLoanFields(header, form);
    QByteArray bytes = csvHeaderRow(form, kStreamChunk / (72 + loan.size()), loan.size());
    appendCsvRows(bytes, loan, form, next, [&] {
        if (bytes.size() >= kStreamChunk) sink(bytes);
    });
    sink(bytes);
}

std::optional<QByteArray> writeCsv(const NewLoanResult& computed, const CsvForm& form) {
    const auto header = loanTableHeaderOf(computed);
    if (!header) return std::nullopt;
    const char separator = csvSeparator(form);
    const QByteArray loan = csvLoanFields(*header, form);
    QByteArray bytes = csvHeaderRow(form, qsizetype(computed.rows.size()), loan.size());
    // The cells that are the same in every row, each written once.
    QByteArray rate, payment, extra;
    const bool built = forEachComputedRow(computed, *header, [&](const ComputedRowText& row) {
        if (rate.isNull()) {
            appendCsvField(rate, *row.rate, form);
            appendCsvField(payment, *row.monthlyPayment, form);
            appendCsvField(extra, *row.extra, form);
        }
        const QLatin1StringView fields[] = {row.year,
                                            row.payment,
                                            row.date,
                                            QLatin1StringView(rate),
                                            QLatin1StringView(payment),
                                            row.interest,
                                            row.principal,
                                            QLatin1StringView(extra),
                                            row.balance};
        qsizetype size = loan.size() + LoanTable::kColumns + 1;  // separators, CR LF
        for (const QLatin1StringView field : fields)
            size += field.size();
        // The row is copied into room made for it at once; a row of the computed values
        // is mostly numbers, and each field through append would cost more than its copy.
        const qsizetype start = bytes.size();
        bytes.resize(start + size);
        char* at = std::copy(loan.cbegin(), loan.cend(), bytes.data() + start);
        for (int c = 0; c < LoanTable::kColumns; ++c) {
            if (c) *at++ = separator;
            const QLatin1StringView field = fields[c];
            char* const fieldStart = at;
            at = std::copy(field.begin(), field.end(), at);
            // A number's or a date's text with a decimal comma where the form takes one
            // (csvField's rule); the row's other cells are written in their own form above.
            const bool own =
                c == LoanTable::Rate || c == LoanTable::MonthlyPayment || c == LoanTable::Extra;
            if (form.decimalComma && !own) std::replace(fieldStart, at, '.', ',');
        }
        *at++ = '\r';
        *at++ = '\n';
    });
    if (built) return bytes;
    const auto table = loanTableOf(computed);
    if (!table) return std::nullopt;
    return writeCsv(*table, form);
}

namespace {

// The header's members, then the payments; `flush` is told after each row.
template <typename Next, typename Flush>
void appendJson(QByteArray& bytes, const LoanTable& table, Next next, Flush flush) {
    const Cell unit = termUnitCell(table);
    bytes += "{\n";
    // What the document is, for a reader that takes more than one kind.
    appendJsonMember(bytes, "format", Cell::textCell(QStringLiteral("korvel-schedule")));
    appendJsonMember(bytes, "version", Cell::number(QStringLiteral("1")));
    appendJsonMember(bytes, "loanName", table.loanName);
    appendJsonMember(bytes, "amount", table.amount);
    appendJsonMember(bytes, "initialRate", table.rate);
    appendJsonMember(bytes, "termUnit", unit);
    appendJsonMember(bytes, "term", table.term);
    appendJsonMember(bytes, "startDate", table.startDate);
    appendJsonArray(
        bytes, "payments", next, LoanTable::kColumns, [](std::size_t c) { return kJsonKeys[c]; },
        flush);
    bytes += "}\n";
}

}  // namespace

QByteArray writeJson(const LoanTable& table) {
    QByteArray bytes;
    bytes.reserve(300 + qsizetype(table.rows.size()) * 200);
    appendJson(bytes, table, eachOf(table.rows), [] {});
    return bytes;
}

void streamJson(const LoanTable& header, const TableRows& next, const TableSink& sink) {
    QByteArray bytes;
    bytes.reserve(kStreamChunk + 4096);
    appendJson(bytes, header, next, [&] {
        if (bytes.size() >= kStreamChunk) sink(bytes);
    });
    sink(bytes);
}

void streamLoanTable(LoanTableReader& table, bool json, const CsvForm& form,
                     const TableSink& sink) {
    LoanTable::Row row;
    const TableRows next = [&]() -> const LoanTable::Row* {
        return table.next(row) ? &row : nullptr;
    };
    if (json) {
        streamJson(*table.header(), next, sink);
    } else {
        streamCsv(*table.header(), form, next, sink);
    }
}

QByteArray writeCsvRecords(const std::vector<RecordColumn>& columns,
                           const std::vector<std::vector<Cell>>& records, const CsvForm& form) {
    const char separator = csvSeparator(form);
    QByteArray bytes;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c) bytes += separator;
        bytes += columns[c].csvName;
    }
    bytes += "\r\n";
    for (const auto& record : records) {
        appendCsvLine(bytes, record.data(), columns.size(), form);
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray writeJsonRecords(const std::vector<std::pair<const char*, Cell>>& values,
                            const char* arrayKey, const std::vector<RecordColumn>& columns,
                            const std::vector<std::vector<Cell>>& records) {
    QByteArray bytes = "{\n";
    for (const auto& [key, cell] : values)
        appendJsonMember(bytes, key, cell);
    appendJsonArray(
        bytes, arrayKey, eachOf(records), columns.size(),
        [&columns](std::size_t c) { return columns[c].jsonKey; }, [] {});
    bytes += "}\n";
    return bytes;
}

}  // namespace korvel
