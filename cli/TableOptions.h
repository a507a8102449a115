#pragma once

#include "engine/TableFormats.h"

#include <QString>

#include <optional>
#include <ostream>

class QLocale;

namespace korvel::cli {

class Arguments;

enum class TableFormat { Csv, Json, Text };
// "csv", "json" or "text"; no value for anything else.
std::optional<TableFormat> tableFormatNamed(const QString& name);

// The CSV options --with-loan and --decimal-comma. No value, the error written to `err`, when one
// is given with a format other than CSV.
std::optional<CsvForm> csvFormOf(const Arguments& args, TableFormat format, const QString& command,
                                 std::ostream& err);
// What --help says of them.
extern const char* const kCsvOptionsHelp;

// The table's bytes as the engine writes them.
void put(std::ostream& out, const QByteArray& bytes);

// For reading in a terminal: the header values, then aligned columns with the amounts in the
// locale's currency form and dates in its short form.
void writeText(const LoanTable& table, const QLocale& locale, std::ostream& out);

}  // namespace korvel::cli
