/*
 * Writes the schedule of a loan file, or of the working loan, to standard output as CSV or JSON.
 * The arguments are parsed against kCommandLine and gathered into an ExportRequest, so that
 * write() deals only with checked values. readLoanFile() then opens and checks the file, and a
 * LoanTableReader passes its rows through streamLoanTable() to a sink that writes them out. Every
 * check of the file comes before the first byte of output, so a refused file leaves standard
 * output empty.
 */
#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/LoanFile.h"
#include "cli/OptionTable.h"
#include "cli/TableOptions.h"
#include "cli/Translated.h"
#include "outputs/LoanTable.h"
#include "outputs/TableFormats.h"
#include "workfile/PaymentRowCheck.h"

namespace korvel::cli {

namespace {

// The one description of the command's arguments, used for parsing. The macro only marks the texts
// for translation, and %1 in badChoice must survive translation because it stands for the rejected
// value.
const CommandLine kCommandLine{
    .command = "export",
    .maxOperands = 1,
    .options =
        {{.name = "format",
          .valueName = "F",
          .choices = {{"csv", QT_TRANSLATE_NOOP(
                                  "korvel-cli",
                                  "(the default) one header row, then one row per payment; RFC "
                                  "4180\n"
                                  "quoting, CR LF. Amounts as the loan file holds them (750, "
                                  "699.2145),\n"
                                  "dates yyyy-mm-dd; a text that a spreadsheet would run as a "
                                  "formula\n"
                                  "gets a leading '.")},
                      {"json", QT_TRANSLATE_NOOP("korvel-cli",
                                                 "one object with the loan's values and a "
                                                 "\"payments\" array.")}},
          .badChoice = QT_TRANSLATE_NOOP("korvel-cli", "--format must be csv or json, not '%1'")},
         withLoanOption(),
         decimalCommaOption(),
         dataDirOption()},
    .helpHead = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "usage: korvel-cli export [LOANFILE] [--format csv|json] [--with-loan] [--decimal-comma]\n"
        "                         [--data-dir DIR]\n"
        "  Writes the schedule of the working loan (workfile.dat in the program folder), or of a\n"
        "  loan file, to standard output. Only reads; takes no lock.\n"
        "  LOANFILE is a loan file, or - for standard input.\n"),
    .helpTail = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "  Exit status: 0 done, 1 the file cannot be read or is no loan file, or the output\n"
        "  cannot be written, 2 a bad argument.\n"),
};

// What export is asked for, its arguments checked.
struct ExportRequest {
    // Filled by position in execute(), so the order of these three fields matters.
    QString path;  // the loan file, or - for standard input
    TableFormat format = TableFormat::Csv;
    CsvForm csv;
};

class ExportCommand : public Command {
public:
    explicit ExportCommand(std::istream& in) : in_(in) {}

    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        const ParsedArguments parsed = parseCommandLine(arguments, kCommandLine, out, err);
        // Without arguments the parser has already settled the outcome, and its status is passed
        // on unchanged.
        if (!parsed.arguments) return parsed.status;
        const Arguments& args = *parsed.arguments;
        const TableFormat format = tableFormatOf(args);
        // The CSV options are judged together with the chosen format, which must therefore be
        // known first. No value means a bad combination or value, and the exit status is that of a
        // usage error.
        const auto csv = csvFormOf(args, format, QStringLiteral("export"), err);
        if (!csv) return kExitUsage;
        return write({loanFilePath(args, 0), format, *csv}, out, err);
    }

private:
    int write(const ExportRequest& request, std::ostream& out, std::ostream& err) {
        // FileOnly leaves the records empty; everything below works from the open file, which
        // comes back positioned at its start. The input stream is read only when the path is -.
        const auto bytes =
            readLoanFile(request.path, in_, QStringLiteral("export"), err, Hold::FileOnly);
        // The reason has already been written to the error stream, so nothing is added here.
        if (!bytes) return kExitFailed;
        // A cut or garbled row would be handed on as if the loan were whole.
        if (const std::optional<int> line = bytes->lineNotAPaymentRow) {
            err << notAPaymentRowMessage(request.path, *line).toStdString() << '\n';
            return kExitFailed;
        }
        // Row by row from the file to the output: a loan of long fields is never held.
        LoanTableReader table(*bytes->file);
        if (!table.header()) return kExitFailed;  // cannot happen: the file was read as one
        // The sink gets the buffer by reference and empties it after writing, so bytes already
        // sent are not left in it for the next part.
        const TableSink sink = [&out](QByteArray& written) {
            put(out, written);
            written.resize(0);
        };
        streamLoanTable(table, request.format == TableFormat::Json, request.csv, sink);
        return kExitOk;
    }

    // Held by reference: the stream must outlive the command made from it.
    std::istream& in_;
};

}  // namespace

std::unique_ptr<Command> makeExportCommand(std::istream& in) {
    return std::make_unique<ExportCommand>(in);
}

}  // namespace korvel::cli
