#pragma once

#include "cli/OptionTable.h"
#include "outputs/TableFormats.h"

#include <QString>

#include <optional>
#include <ostream>

namespace korvel::cli {

class Arguments;

enum class TableFormat { Csv, Json, Text };
// The --format given, or the command's default; the parser has kept it to the command's choices
// ("csv", "json", "text").
TableFormat tableFormatOf(const Arguments& args);

// The CSV options --with-loan and --decimal-comma, as the commands that write a schedule declare
// them.
OptionDeclaration withLoanOption();
OptionDeclaration decimalCommaOption();
// Their form. No value, the error written to `err`, when one is given with a format other than
// CSV.
std::optional<CsvForm> csvFormOf(const Arguments& args, TableFormat format, const QString& command,
                                 std::ostream& err);

// The table's bytes as the engine writes them.
void put(std::ostream& out, const QByteArray& bytes);

}  // namespace korvel::cli
