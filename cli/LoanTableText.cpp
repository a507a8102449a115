/*
 * Prints a LoanTable for a terminal: five header lines, a blank line, then one heading line and
 * the payment rows as aligned columns. writeText formats each value by its column, sending amounts
 * and dates through helpers that use the given locale and copying the other cells as stored. The
 * whole grid is collected before writeColumns gets it, together with the headings.
 */
#include "cli/LoanTableText.h"

#include "cli/TextColumns.h"
#include "cli/Translated.h"

#include "numbers/DateText.h"
#include "outputs/LoanTable.h"
#include "workfile/Record.h"

#include <QDate>
#include <QLocale>

#include <vector>

namespace korvel::cli {

namespace {

void put(std::ostream& out, const QString& text) {
    out << text.toStdString();
}

// How a cell reads in a terminal: amounts as currency, dates in the short form.
QString amountText(const Cell& cell, const QLocale& locale) {
    // The cell holds number text, so it is wrapped in a Field again to reuse that type's currency
    // conversion. Text cells, empty cells and numbers that do not convert are shown as they are.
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

// The term as written in the file ("2.5" stays "2.5"), so the unit is not a counted plural.
QString termText(const LoanTable& table) {
    switch (table.termUnit) {
        case LoanTable::TermUnit::Years:
            return translated(QT_TRANSLATE_NOOP("korvel-cli", "%1 years")).arg(table.term.text);
        case LoanTable::TermUnit::Months:
            return translated(QT_TRANSLATE_NOOP("korvel-cli", "%1 months")).arg(table.term.text);
        // Without a known unit the value is printed alone.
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
    // The second % is not followed by a digit, so arg() leaves it in the output as a percent sign.
    put(out, translated(QT_TRANSLATE_NOOP("korvel-cli", "Initial Interest Rate: %1 %\n"))
                 .arg(table.rate.text));
    put(out, translated(QT_TRANSLATE_NOOP("korvel-cli", "Term: %1\n")).arg(termText(table)));
    put(out, translated(QT_TRANSLATE_NOOP("korvel-cli", "Loan Starting Date: %1\n"))
                 .arg(dateText(table.startDate, locale)));
    out << '\n';

    // Headings are matched to cells by position, so their order must be that of the table's
    // columns. QT_TRANSLATE_NOOP merely marks the strings; the lookup happens when translated() is
    // called below.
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
    // One extra place for the heading line; with the room reserved, adding rows does not move the
    // element `headings` refers to.
    lines.reserve(table.rows.size() + 1);
    std::vector<QString>& headings = lines.emplace_back();
    for (const char* heading : kHeadings)
        headings.push_back(translated(heading));
    for (const auto& row : table.rows) {
        std::vector<QString> line(LoanTable::kColumns);
        for (int c = 0; c < LoanTable::kColumns; ++c) {
            const Cell& cell = row[std::size_t(c)];
            // Columns from MonthlyPayment to the last, Balance, are treated as amounts. A column
            // of another kind added after MonthlyPayment would need its own case here.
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
