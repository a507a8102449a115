#include "cli/TableFormats.h"

#include "engine/DateText.h"
#include "engine/Record.h"

#include <QDate>
#include <QLocale>

#include <vector>

namespace korvel::cli {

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

void appendCsvField(QByteArray& out, const Cell& cell) {
    appendUtf8(out, cell.kind == Cell::Kind::Text ? csvField(cell) : cell.text);
}

void appendJsonValue(QByteArray& out, const Cell& cell) {
    if (cell.kind == Cell::Kind::Number) {
        appendUtf8(out, cell.text);
    } else {
        appendUtf8(out, jsonValue(cell));
    }
}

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

}  // namespace

std::optional<TableFormat> tableFormatNamed(const QString& name) {
    if (name == u"csv") return TableFormat::Csv;
    if (name == u"json") return TableFormat::Json;
    if (name == u"text") return TableFormat::Text;
    return std::nullopt;
}

QString csvField(const Cell& cell) {
    // Numbers and dates hold nothing that needs quoting.
    if (cell.kind != Cell::Kind::Text) return cell.text;
    QString text = cell.text;
    if (startsLikeFormula(text)) text.prepend(u'\'');
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\r') ||
        text.contains(u'\n')) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + text + u'"';
    }
    return text;
}

QString jsonValue(const Cell& cell) {
    if (cell.kind == Cell::Kind::Empty) return QStringLiteral("null");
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

void writeCsv(const LoanTable& table, std::ostream& out) {
    const Cell* values[5] = {&table.loanName, &table.amount, &table.rate, &table.term,
                             &table.startDate};
    QByteArray bytes;
    bytes.reserve(160 + qsizetype(table.rows.size()) * 72);
    for (std::size_t i = 0; i < 5; ++i) {
        appendCsvField(bytes, Cell::textCell(table.labels[i]));
        bytes += ',';
        appendCsvField(bytes, *values[i]);
        bytes += "\r\n";
    }
    bytes += "\r\n";
    for (int c = 0; c < LoanTable::kColumns; ++c) {
        if (c) bytes += ',';
        bytes += kColumnNames[c];
    }
    bytes += "\r\n";
    for (const auto& row : table.rows) {
        for (int c = 0; c < LoanTable::kColumns; ++c) {
            if (c) bytes += ',';
            appendCsvField(bytes, row[std::size_t(c)]);
        }
        bytes += "\r\n";
    }
    out.write(bytes.constData(), bytes.size());
}

void writeJson(const LoanTable& table, std::ostream& out) {
    Cell unit;
    if (table.termUnit == LoanTable::TermUnit::Years)
        unit = Cell::textCell(QStringLiteral("years"));
    if (table.termUnit == LoanTable::TermUnit::Months)
        unit = Cell::textCell(QStringLiteral("months"));
    out << "{\n";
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
    out << (table.rows.empty() ? "]\n" : "\n  ]\n") << "}\n";
}

namespace {

// How a cell reads in a terminal: amounts as currency, dates in the short form.
QString amountText(const Cell& cell, const QLocale& locale) {
    if (cell.kind == Cell::Kind::Number) {
        if (const auto value = Field{Field::Kind::Number, cell.text, {}}.toCurrency()) {
            return value->toCurrencyText(locale);
        }
    }
    return cell.text;
}

QString dateText(const Cell& cell, const QLocale& locale) {
    if (cell.kind == Cell::Kind::Date) {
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
    put(out, QStringLiteral("Initial Interest Rate: %1 %\n").arg(table.rate.text));
    put(out, QStringLiteral("Term: %1\n").arg(termText(table)));
    put(out, QStringLiteral("Loan Starting Date: %1\n").arg(dateText(table.startDate, locale)));
    out << '\n';

    static constexpr const char* kHeadings[LoanTable::kColumns] = {
        "Year",     "Payment",   "Date",  "Rate",   "Monthly Payment",
        "Interest", "Principal", "Extra", "Balance"};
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
        for (std::size_t c = 0; c < widths.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    }
    QString text;
    for (const auto& line : lines) {
        text.clear();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c) text += QLatin1String("  ");
            text += line[c].rightJustified(widths[c]);
        }
        put(out, text + u'\n');
    }
}

}  // namespace korvel::cli
