#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/LoanFile.h"
#include "cli/TableOptions.h"
#include "cli/Translated.h"
#include "engine/LoanTable.h"
#include "engine/PaymentRowCheck.h"

namespace korvel::cli {

namespace {

constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "usage: korvel-cli export [LOANFILE] [--format csv|json] [--with-loan] [--decimal-comma]\n"
    "                         [--data-dir DIR]\n"
    "  Writes the schedule of the working loan (workfile.dat in the program folder), or of a\n"
    "  loan file, to standard output. Only reads; takes no lock.\n"
    "  --format csv      (the default) one header row, then one row per payment; RFC 4180\n"
    "                    quoting, CR LF. Amounts as the loan file holds them (750, 699.2145),\n"
    "                    dates yyyy-mm-dd; a text that a spreadsheet would run as a formula\n"
    "                    gets a leading '.\n"
    "  --format json     one object with the loan's values and a \"payments\" array.\n");

constexpr const char* kExitHelp = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "  Exit status: 0 done, 1 the file cannot be read or is no loan file, or the output\n"
    "  cannot be written, 2 a bad argument.\n");

class ExportCommand : public Command {
public:
    explicit ExportCommand(std::istream& in) : in_(in) {}

    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        const QString command = QStringLiteral("export");
        const auto args = Arguments::parse(
            arguments, {command, {"format", "data-dir"}, 1, {"with-loan", "decimal-comma"}, {}},
            err);
        if (!args) return kExitUsage;
        if (args->help()) {
            out << translatedText(kHelp) << translatedText(kCsvOptionsHelp)
                << translatedText(kExitHelp);
            return kExitOk;
        }
        auto format = TableFormat::Csv;
        if (args->has(QStringLiteral("format"))) {
            const auto named = tableFormatNamed(args->value(QStringLiteral("format")));
            if (!named || *named == TableFormat::Text) {
                return badArgument(err, command,
                                   translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                                "--format must be csv or json, "
                                                                "not '%1'"))
                                       .arg(args->value(QStringLiteral("format"))));
            }
            format = *named;
        }
        const auto csv = csvFormOf(*args, format, command, err);
        if (!csv) return kExitUsage;

        const QString path = loanFilePath(*args, 0);
        const auto bytes = readLoanFile(path, in_, command, err);
        if (!bytes) return kExitFailed;
        // A cut or garbled row would be handed on as if the loan were whole.
        if (const std::optional<int> line = bytes->lineNotAPaymentRow) {
            err << notAPaymentRowMessage(path, *line).toStdString() << '\n';
            return kExitFailed;
        }
        const auto table = readLoanTable(bytes->records);
        if (!table) return kExitFailed;  // cannot happen: the file was read as a loan file
        if (format == TableFormat::Csv) {
            put(out, writeCsv(*table, *csv));
        } else {
            put(out, writeJson(*table));
        }
        return kExitOk;
    }

private:
    std::istream& in_;
};

}  // namespace

std::unique_ptr<Command> makeExportCommand(std::istream& in) {
    return std::make_unique<ExportCommand>(in);
}

}  // namespace korvel::cli
