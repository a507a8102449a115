#include "cli/LoanFile.h"

#include "cli/Arguments.h"
#include "cli/BoundedInput.h"
#include "cli/Translated.h"
#include "engine/LoanRowLimit.h"
#include "engine/LoanTable.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"

#include <QDir>

namespace korvel::cli {

QString loanFilePath(const Arguments& args, qsizetype operand) {
    if (args.operands().size() > operand) return args.operands()[operand];
    return resolveProgramFolder(args.value(QStringLiteral("data-dir"))) +
           QStringLiteral("/workfile.dat");
}

namespace {

// Standard input to its end; past the bound of every file read, TooLarge.
std::error_code readInput(std::istream& in, QByteArray& bytes) {
    BoundedInput bounded(in);
    std::istream input(&bounded);
    char chunk[1 << 16];
    while (input.read(chunk, sizeof chunk) || input.gcount() > 0)
        bytes.append(chunk, input.gcount());
    if (bounded.exceeded()) return make_error_code(FileError::TooLarge);
    return {};
}

}  // namespace

std::optional<QByteArray> readLoanFile(const QString& path, std::istream& in,
                                       const QString& command, std::ostream& err) {
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    QByteArray bytes;
    const std::error_code error =
        path == u"-" ? readInput(in, bytes) : systemFileSystem().readFile(path, bytes);
    if (error) {
        if (const QString refused = refusedReadMessage(path, error); !refused.isEmpty()) {
            err << refused.toStdString() << '\n';
        } else {
            err << translated(
                       QT_TRANSLATE_NOOP("korvel-cli", "korvel-cli %1: cannot read '%2': %3\n"))
                       .arg(command, QString::fromStdString(shown),
                            QString::fromStdString(error.message()))
                       .toStdString();
        }
        return std::nullopt;
    }
    if (hasMoreRowsThanALoan(bytes)) {
        err << refusedReadMessage(path, FileError::TooManyRows).toStdString() << '\n';
        return std::nullopt;
    }
    if (!isLoanFile(bytes)) {
        err << translated(QT_TRANSLATE_NOOP("korvel-cli",
                                            "korvel-cli %1: '%2' is not a Korvel loan file\n"))
                   .arg(command, QString::fromStdString(shown))
                   .toStdString();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace korvel::cli
