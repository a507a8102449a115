#pragma once

#include "cli/LoanTable.h"

#include <QString>

#include <optional>
#include <ostream>

class QLocale;

namespace korvel::cli {

class Arguments;

enum class TableFormat { Csv, Json, Text };
// "csv", "json" or "text"; no value for anything else.
std::optional<TableFormat> tableFormatNamed(const QString& name);

// How a CSV is written for the spreadsheet that reads it.
struct CsvForm {
    bool withLoan = false;      // the loan's own values as the first columns of every row
    bool decimalComma = false;  // fields split by semicolons, numbers with a decimal comma
};

// The CSV options --with-loan and --decimal-comma. No value, the error written to `err`, when one
// is given with a format other than CSV.
std::optional<CsvForm> csvFormOf(const Arguments& args, TableFormat format, const QString& command,
                                 std::ostream& err);
// What --help says of them.
extern const char* const kCsvOptionsHelp;

// One CSV field (RFC 4180): quoted when it holds the separator, a quote or a line break, quotes
// doubled. A text that a spreadsheet would take for a formula (it begins with =, +, -, @, a tab
// or a carriage return) gets a leading single quote; dates are never changed, nor numbers but
// for the decimal comma.
QString csvField(const Cell& cell, const CsvForm& form = {});
// A JSON string literal, or the value as it is for a number, null for an empty cell.
QString jsonValue(const Cell& cell);

// One header row, then one row per payment; lines end with CR LF.
void writeCsv(const LoanTable& table, std::ostream& out, const CsvForm& form = {});
// One object: the header values and "payments", an array of one object per payment.
void writeJson(const LoanTable& table, std::ostream& out);
// For reading in a terminal: the header values, then aligned columns with the amounts in the
// locale's currency form and dates in its short form.
void writeText(const LoanTable& table, const QLocale& locale, std::ostream& out);

}  // namespace korvel::cli
