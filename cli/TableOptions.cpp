#include "cli/TableOptions.h"

#include "cli/Arguments.h"
#include "cli/TextColumns.h"
#include "cli/Translated.h"

#include "engine/DateText.h"
#include "engine/Record.h"

#include <QDate>
#include <QLocale>

#include <vector>

namespace korvel::cli {

namespace {

void put(std::ostream& out, const QString& text) {
    out << text.toStdString();
}

}  // namespace

void put(std::ostream& out, const QByteArray& bytes) {
    out.write(bytes.constData(), bytes.size());
}

std::optional<TableFormat> tableFormatNamed(const QString& name) {
    if (name == u"csv") return TableFormat::Csv;
    if (name == u"json") return TableFormat::Json;
    if (name == u"text") return TableFormat::Text;
    return std::nullopt;
}

const char* const kCsvOptionsHelp = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "  --with-loan       with csv: the loan's values (name, amount, rate, term, term unit,\n"
    "                    starting date) as the first six columns of every row\n"
    "  --decimal-comma   with csv: fields split by semicolons and numbers with a decimal\n"
    "                    comma (1264,136), for a spreadsheet whose locale writes one (de_DE,\n"
    "                    fr_FR); without it, commas and a decimal period, for one that writes\n"
    "                    a period (en_US). Choose what the spreadsheet reads: the wrong one\n"
    "                    gives amounts a thousand times too large, or a single column.\n");

std::optional<CsvForm> csvFormOf(const Arguments& args, TableFormat format, const QString& command,
                                 std::ostream& err) {
    CsvForm form;
    form.withLoan = args.has(QStringLiteral("with-loan"));
    form.decimalComma = args.has(QStringLiteral("decimal-comma"));
    if (format != TableFormat::Csv && (form.withLoan || form.decimalComma)) {
        badArgument(err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 is only for --format csv"))
                        .arg(QLatin1String(form.withLoan ? "with-loan" : "decimal-comma")));
        return std::nullopt;
    }
    return form;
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
    put(out,
        translated(QT_TRANSLATE_NOOP("korvel-cli", "Loan Name: %1\n")).arg(table.loanName.text));
    put(out, translated(QT_TRANSLATE_NOOP("korvel-cli", "Amount of Loan: %1\n"))
                 .arg(amountText(table.amount, locale)));
    put(out, translated(QT_TRANSLATE_NOOP("korvel-cli", "Initial Interest Rate: %1 %\n"))
                 .arg(table.rate.text));
    put(out, translated(QT_TRANSLATE_NOOP("korvel-cli", "Term: %1\n")).arg(termText(table)));
    put(out, translated(QT_TRANSLATE_NOOP("korvel-cli", "Loan Starting Date: %1\n"))
                 .arg(dateText(table.startDate, locale)));
    out << '\n';

    static constexpr const char* kHeadings[LoanTable::kColumns] = {
        QT_TRANSLATE_NOOP("korvel-cli", "Year"),
        QT_TRANSLATE_NOOP("korvel-cli", "Payment"),
        QT_TRANSLATE_NOOP("korvel-cli", "Date"),
        QT_TRANSLATE_NOOP("korvel-cli", "Rate"),
        QT_TRANSLATE_NOOP("korvel-cli", "Monthly Payment"),
        QT_TRANSLATE_NOOP("korvel-cli", "Interest"),
        QT_TRANSLATE_NOOP("korvel-cli", "Principal"),
        QT_TRANSLATE_NOOP("korvel-cli", "Extra"),
        QT_TRANSLATE_NOOP("korvel-cli", "Balance")};
    std::vector<std::vector<QString>> lines;
    lines.reserve(table.rows.size() + 1);
    std::vector<QString>& headings = lines.emplace_back();
    for (const char* heading : kHeadings)
        headings.push_back(translated(heading));
    for (const auto& row : table.rows) {
        std::vector<QString> line(LoanTable::kColumns);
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
    writeColumns(lines, 0, out);
}

}  // namespace korvel::cli
