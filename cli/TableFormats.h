#pragma once

#include "cli/LoanTable.h"

#include <QString>

#include <optional>
#include <ostream>

class QLocale;

namespace korvel::cli {

enum class TableFormat { Csv, Json, Text };
// "csv", "json" or "text"; no value for anything else.
std::optional<TableFormat> tableFormatNamed(const QString& name);

// One CSV field (RFC 4180): quoted when it holds a comma, a quote or a line break, quotes
// doubled. A text that a spreadsheet would take for a formula (it begins with =, +, -, @, a tab
// or a carriage return) gets a leading single quote; numbers and dates are never changed.
QString csvField(const Cell& cell);
// A JSON string literal, or the value as it is for a number, null for an empty cell.
QString jsonValue(const Cell& cell);

// The header values as "label,value" lines, an empty line, then the payments under a header
// row. Lines end with CR LF.
void writeCsv(const LoanTable& table, std::ostream& out);
// One object: the header values and "payments", an array of one object per payment.
void writeJson(const LoanTable& table, std::ostream& out);
// For reading in a terminal: the header values, then aligned columns with the amounts in the
// locale's currency form and dates in its short form.
void writeText(const LoanTable& table, const QLocale& locale, std::ostream& out);

}  // namespace korvel::cli
