/*
 * Turns the bytes of a loan work file into a LoanTable of typed cells. readLoanTable reads the
 * header first, refuses bytes whose first field is not the loan name label, then cuts the rest
 * into rows of a fixed number of fields. Small converters turn each field into a number, date or
 * text cell, and all of them fall back on rawCell, so content that does not convert is kept as
 * text.
 */
#include "cli/LoanTable.h"

#include "engine/Numbers.h"
#include "engine/Record.h"
#include "engine/WorkFile.h"

namespace korvel::cli {

namespace {

// The common fallback: an absent or empty field gives a default Cell, and other kinds keep their
// text unchanged.
Cell rawCell(const std::optional<Field>& field) {
    if (!field || field->kind == Field::Kind::Empty) return Cell();
    return Cell::textCell(field->text);
}

Cell amountCell(const std::optional<Field>& field) {
    if (field && field->kind == Field::Kind::Number) {
        if (const auto value = field->toCurrency()) return Cell::number(value->toRecordText());
    }
    return rawCell(field);
}

// Rates and terms in years go through here, so that a fraction such as 2.5 survives; integerCell
// is for whole counts.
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

// The fixed yyyy-MM-dd form is what dateText in LoanTableText.cpp parses back, so the two patterns
// must change together.
Cell dateCell(const std::optional<Field>& field) {
    if (const auto date = field ? field->toDate() : std::nullopt) {
        return Cell::date(date->toString(QStringLiteral("yyyy-MM-dd")));
    }
    return rawCell(field);
}

// "Payment 12" as the number 12.
Cell labelledNumberCell(const std::optional<Field>& field, const char* prefix) {
    if (field && field->kind == Field::Kind::Text &&
        field->text.startsWith(QLatin1String(prefix))) {
        const QString digits = field->text.mid(qsizetype(qstrlen(prefix)));
        bool ok = false;
        const int value = digits.toInt(&ok);
        // toInt would also take "+12" or " 12"; the first character must be a digit, so such text
        // stays as written. The prefix therefore has to include the space before the number.
        if (ok && !digits.isEmpty() && digits[0].isDigit())
            return Cell::number(QString::number(value));
    }
    return rawCell(field);
}

QString labelOf(const std::optional<Field>& field) {
    QString label = workfile::textOf(field);
    // "Rate: " becomes "Rate"; a label without that ending is left alone.
    if (label.endsWith(QLatin1String(": "))) label.chop(2);
    return label;
}

}  // namespace

std::optional<LoanTable> readLoanTable(const QByteArray& bytes) {
    RecordReader reader(bytes);
    const workfile::Header header = workfile::readHeader(reader);
    const std::optional<Field>& first = header.fields[0];
    if (!first || first->kind != Field::Kind::Text ||
        first->text != QLatin1String(workfile::kLoanNameLabel)) {
        return std::nullopt;
    }

    LoanTable table;
    // Labels stand at the even header positions 0, 2, 4, 6 and 8.
    for (int i = 0; i < 5; ++i)
        table.labels[std::size_t(i)] = labelOf(header.fields[2 * i]);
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
        // With an unknown unit the value is not interpreted, and termUnit keeps its initial value.
        case workfile::TermUnit::Unknown:
            table.term = rawCell(header.termValue());
            break;
    }
    table.startDate = dateCell(header.startDate());

    // Rows are cut by count alone, so one field too many would shift all later columns. An absent
    // field becomes an empty cell.
    while (!reader.atEnd()) {
        std::array<std::optional<Field>, LoanTable::kColumns> f;
        for (auto& field : f)
            field = reader.next();
        table.rows.push_back({
            labelledNumberCell(f[0], workfile::kYearPrefix),
            labelledNumberCell(f[1], workfile::kPaymentPrefix),
            dateCell(f[2]),
            singleCell(f[3]),
            amountCell(f[4]),
            amountCell(f[5]),
            amountCell(f[6]),
            amountCell(f[7]),
            amountCell(f[8]),
        });
    }
    return table;
}

}  // namespace korvel::cli
