/*
 * Writes one loan's table to a stream as CSV, JSON or terminal text, and reads from the command
 * line which form is wanted. tableFormatNamed gives the format, csvFormOf checks the CSV options
 * against it, and the resulting form goes to writeCsv. CSV and JSON rows are gathered cell by cell
 * in one byte array and written in a single call, while the text form first collects its lines to
 * learn the column widths. The arrays of names and keys are indexed by the same column number as a
 * row's cells, so their order has to follow LoanTable's.
 */
#include "cli/TableFormats.h"

#include "cli/Arguments.h"

#include "engine/DateText.h"
#include "engine/Record.h"

#include <QDate>
#include <QLocale>

#include <vector>

namespace korvel::cli {

namespace {

// writeCsv copies these without quoting, so a name must hold no comma, semicolon, quote or line
// break.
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

// Matched by position with the list of cells in writeCsv: a change of order here needs the same
// change there.
constexpr const char* kLoanColumnNames[] = {
    "Loan Name", "Amount of Loan ($)", "Initial Interest Rate (%)",
    "Term",      "Term Unit",          "Loan Starting Date",
};

// writeJson puts these between quotes without escaping them, so a key with a quote or a backslash
// would break the JSON.
constexpr const char* kJsonKeys[LoanTable::kColumns] = {
    "year",     "payment",   "date",  "rate",    "monthlyPayment",
    "interest", "principal", "extra", "balance",
};

void put(std::ostream& out, const QString& text) {
    out << text.toStdString();
}

// Appends `text` as UTF-8; a number or a date (all a schedule's cells but one) is ASCII and is
// copied as it is, without a converted copy of its own.
void appendUtf8(QByteArray& out, const QString& text) {
    const qsizetype start = out.size();
    // Makes room for one byte per UTF-16 unit, which is exact as long as the text is ASCII.
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (const QChar c : text) {
        // The first unit above 0x7F drops what was copied so far and converts the whole text
        // instead. For "Aé" the two bytes of room are cut away and the three bytes of its UTF-8
        // form are added.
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
    // With a decimal comma a date goes the longer way too, but csvField returns it unchanged.
    const bool plain = cell.kind != Cell::Kind::Text && !form.decimalComma;
    appendUtf8(out, plain ? cell.text : csvField(cell, form));
}

void appendJsonValue(QByteArray& out, const Cell& cell) {
    // Has to agree with jsonValue, which also gives a number as its bare text.
    if (cell.kind == Cell::Kind::Number) {
        appendUtf8(out, cell.text);
    } else {
        appendUtf8(out, jsonValue(cell));
    }
}

// Looks at the first character alone: a text "-5" matches, "A=1" does not. csvField asks this of
// text cells only, so a negative number keeps its form.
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
        // An unknown unit still yields a cell, so the six loan columns of writeCsv stay in step
        // with their headers.
        case LoanTable::TermUnit::Unknown:
            break;
    }
    return Cell();
}

}  // namespace

std::optional<TableFormat> tableFormatNamed(const QString& name) {
    // The match is exact and minds the case: "CSV" gives no value.
    if (name == u"csv") return TableFormat::Csv;
    if (name == u"json") return TableFormat::Json;
    if (name == u"text") return TableFormat::Text;
    return std::nullopt;
}

// A const pointer at namespace scope is private to its source file unless declared extern; the
// declaration in the header is what lets other files link to it.
const char* const kCsvOptionsHelp =
    "  --with-loan       with csv: the loan's values (name, amount, rate, term, term unit,\n"
    "                    starting date) as the first six columns of every row\n"
    "  --decimal-comma   with csv: fields split by semicolons and numbers with a decimal\n"
    "                    comma (1264,136), for a spreadsheet whose locale writes one (de_DE,\n"
    "                    fr_FR); without it, commas and a decimal period, for one that writes\n"
    "                    a period (en_US). Choose what the spreadsheet reads: the wrong one\n"
    "                    gives amounts a thousand times too large, or a single column.\n";

std::optional<CsvForm> csvFormOf(const Arguments& args, TableFormat format, const QString& command,
                                 std::ostream& err) {
    CsvForm form;
    form.withLoan = args.has(QStringLiteral("with-loan"));
    form.decimalComma = args.has(QStringLiteral("decimal-comma"));
    // Without either option every format passes. When both are given with another format, the
    // message names --with-loan alone.
    if (format != TableFormat::Csv && (form.withLoan || form.decimalComma)) {
        badArgument(err, command,
                    QStringLiteral("--%1 is only for --format csv")
                        .arg(QLatin1String(form.withLoan ? "with-loan" : "decimal-comma")));
        return std::nullopt;
    }
    return form;
}

QString csvField(const Cell& cell, const CsvForm& form) {
    const QChar separator = form.decimalComma ? u';' : u',';
    // Numbers and dates hold nothing that needs quoting.
    if (cell.kind == Cell::Kind::Number && form.decimalComma) {
        // "1264.136" becomes "1264,136", which needs no quotes because this form splits fields at
        // semicolons. The replacement is made on a copy, as the cell is const.
        return QString(cell.text).replace(u'.', u',');
    }
    if (cell.kind != Cell::Kind::Text) return cell.text;
    QString text = cell.text;
    // The single quote goes in before the test for quoting, so that it ends up inside the quoted
    // field: =A1,"x" becomes '=A1,"x" and then "'=A1,""x""".
    if (startsLikeFormula(text)) text.prepend(u'\'');
    // Only the separator in use matters: with semicolons between the fields, a text that holds a
    // comma stays bare.
    if (text.contains(separator) || text.contains(u'"') || text.contains(u'\r') ||
        text.contains(u'\n')) {
        // Inner quotes are doubled before the outer pair is added, since the outer pair must stay
        // single.
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + text + u'"';
    }
    return text;
}

QString jsonValue(const Cell& cell) {
    if (cell.kind == Cell::Kind::Empty) return QStringLiteral("null");
    // Dates go on to the string form below together with the texts, as JSON has no date type.
    if (cell.kind == Cell::Kind::Number) return cell.text;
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

void writeCsv(const LoanTable& table, std::ostream& out, const CsvForm& form) {
    const char separator = form.decimalComma ? ';' : ',';
    // The loan's values, repeated on every row so that the file keeps a single header row.
    QByteArray loan;
    // Each value is followed by a separator, so the prefix can stand directly before a row's first
    // cell. Without the option it stays empty and adds nothing.
    if (form.withLoan) {
        const Cell unit = termUnitCell(table);
        for (const Cell* cell :
             {&table.loanName, &table.amount, &table.rate, &table.term, &unit, &table.startDate}) {
            appendCsvField(loan, *cell, form);
            loan += separator;
        }
    }
    QByteArray bytes;
    // An estimate that saves reallocations: a fixed part, then 72 bytes and the loan's prefix for
    // each row. Longer content only makes the array grow.
    bytes.reserve(160 + qsizetype(table.rows.size()) * (72 + loan.size()));
    if (form.withLoan) {
        for (const char* name : kLoanColumnNames) {
            bytes += name;
            bytes += separator;
        }
    }
    for (int c = 0; c < LoanTable::kColumns; ++c) {
        // The separator goes before each cell but the first, so no row ends with one.
        if (c) bytes += separator;
        bytes += kColumnNames[c];
    }
    bytes += "\r\n";
    for (const auto& row : table.rows) {
        bytes += loan;
        for (int c = 0; c < LoanTable::kColumns; ++c) {
            if (c) bytes += separator;
            appendCsvField(bytes, row[std::size_t(c)], form);
        }
        bytes += "\r\n";
    }
    out.write(bytes.constData(), bytes.size());
}

void writeJson(const LoanTable& table, std::ostream& out) {
    const Cell unit = termUnitCell(table);
    out << "{\n";
    // Each line is filled by a single arg call, so a loan name that itself holds "%1" is not
    // filled in again.
    put(out, QStringLiteral("  \"loanName\": %1,\n").arg(jsonValue(table.loanName)));
    put(out, QStringLiteral("  \"amount\": %1,\n").arg(jsonValue(table.amount)));
    put(out, QStringLiteral("  \"initialRate\": %1,\n").arg(jsonValue(table.rate)));
    put(out, QStringLiteral("  \"termUnit\": %1,\n").arg(jsonValue(unit)));
    put(out, QStringLiteral("  \"term\": %1,\n").arg(jsonValue(table.term)));
    put(out, QStringLiteral("  \"startDate\": %1,\n").arg(jsonValue(table.startDate)));
    out << "  \"payments\": [";
    QByteArray bytes;
    bytes.reserve(qsizetype(table.rows.size()) * 200);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // The comma comes before each object but the first, because JSON allows none after the
        // last.
        bytes += r ? ",\n    {" : "\n    {";
        for (int c = 0; c < LoanTable::kColumns; ++c) {
            if (c) bytes += ", ";
            bytes += '"';
            bytes += kJsonKeys[c];
            bytes += "\": ";
            appendJsonValue(bytes, table.rows[r][std::size_t(c)]);
        }
        bytes += '}';
    }
    out.write(bytes.constData(), bytes.size());
    // With no rows the bracket closes at once and gives "payments": []; otherwise it stands on its
    // own line.
    out << (table.rows.empty() ? "]\n" : "\n  ]\n") << "}\n";
}

namespace {

// How a cell reads in a terminal: amounts as currency, dates in the short form.
QString amountText(const Cell& cell, const QLocale& locale) {
    if (cell.kind == Cell::Kind::Number) {
        // The text goes through a Field to be read as currency. A number that cannot be read that
        // way falls back to its plain text, as do cells of other kinds.
        if (const auto value = Field{Field::Kind::Number, cell.text, {}}.toCurrency()) {
            return value->toCurrencyText(locale);
        }
    }
    return cell.text;
}

QString dateText(const Cell& cell, const QLocale& locale) {
    if (cell.kind == Cell::Kind::Date) {
        // The cell holds its date as year, month and day, so it is parsed in that form before
        // being written in the locale's.
        return dates::shortDateText(QDate::fromString(cell.text, QStringLiteral("yyyy-MM-dd")),
                                    locale);
    }
    return cell.text;
}

QString termText(const LoanTable& table) {
    switch (table.termUnit) {
        case LoanTable::TermUnit::Years:
            return table.term.text + QLatin1String(" years");
        case LoanTable::TermUnit::Months:
            return table.term.text + QLatin1String(" months");
        case LoanTable::TermUnit::Unknown:
            break;
    }
    return table.term.text;
}

}  // namespace

void writeText(const LoanTable& table, const QLocale& locale, std::ostream& out) {
    put(out, QStringLiteral("Loan Name: %1\n").arg(table.loanName.text));
    put(out, QStringLiteral("Amount of Loan: %1\n").arg(amountText(table.amount, locale)));
    // The second % is followed by a line break and not by a digit, so arg leaves it in the text.
    put(out, QStringLiteral("Initial Interest Rate: %1 %\n").arg(table.rate.text));
    put(out, QStringLiteral("Term: %1\n").arg(termText(table)));
    put(out, QStringLiteral("Loan Starting Date: %1\n").arg(dateText(table.startDate, locale)));
    out << '\n';

    static constexpr const char* kHeadings[LoanTable::kColumns] = {
        "Year",     "Payment",   "Date",  "Rate",   "Monthly Payment",
        "Interest", "Principal", "Extra", "Balance"};
    // All lines are formatted before the first is printed, since a column's width is known only
    // after its last cell. The heading is the first line and so counts towards the widths.
    std::vector<std::array<QString, LoanTable::kColumns>> lines;
    lines.reserve(table.rows.size() + 1);
    std::array<QString, LoanTable::kColumns> heading;
    for (int c = 0; c < LoanTable::kColumns; ++c)
        heading[std::size_t(c)] = QLatin1String(kHeadings[c]);
    lines.push_back(heading);
    for (const auto& row : table.rows) {
        std::array<QString, LoanTable::kColumns> line;
        for (int c = 0; c < LoanTable::kColumns; ++c) {
            const Cell& cell = row[std::size_t(c)];
            // The form is chosen by column position: the date, then everything from the monthly
            // payment onwards as an amount. The columns before that keep the table's own text.
            if (c == LoanTable::Date) {
                line[std::size_t(c)] = dateText(cell, locale);
            } else if (c >= LoanTable::MonthlyPayment) {
                line[std::size_t(c)] = amountText(cell, locale);
            } else {
                line[std::size_t(c)] = cell.text;
            }
        }
        lines.push_back(std::move(line));
    }
    std::array<qsizetype, LoanTable::kColumns> widths{};
    for (const auto& line : lines) {
        // Widths are counted in UTF-16 units, the same count rightJustified pads by.
        for (std::size_t c = 0; c < widths.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    }
    QString text;
    for (const auto& line : lines) {
        text.clear();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c) text += QLatin1String("  ");
            // Padding goes on the left, so figures line up at their right edge: "12" under
            // "Payment" gets five spaces when no cell in the column is longer than the heading.
            text += line[c].rightJustified(widths[c]);
        }
        put(out, text + u'\n');
    }
}

}  // namespace korvel::cli
