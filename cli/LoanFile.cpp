#include "cli/LoanFile.h"

#include "cli/Arguments.h"
#include "cli/BoundedInput.h"
#include "cli/Translated.h"
#include "workfile/CompactRecords.h"
#include "outputs/LoanTable.h"
#include "workfile/PaymentRowCheck.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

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

// The file at `path` opened to be read a part at a time, or standard input read whole.
std::error_code openLoanFile(const QString& path, std::istream& in, QByteArray& input,
                             QBuffer& buffer, QFile& file) {
    if (path == u"-") {
        if (const std::error_code error = readInput(in, input)) return error;
        buffer.setData(input);
        buffer.open(QIODevice::ReadOnly);
        return {};
    }
    FileSystem::Handle fd = -1;
    if (const std::error_code error = systemFileSystem().openToRead(path, fd)) return error;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return {};
}

}  // namespace

std::optional<LoanFileRecords> readLoanFile(const QString& path, std::istream& in,
                                            const QString& command, std::ostream& err) {
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    QByteArray input;
    QBuffer buffer;
    QFile file;
    std::error_code error = openLoanFile(path, in, input, buffer, file);
    QIODevice& device = path == u"-" ? static_cast<QIODevice&>(buffer) : file;
    CompactRecords compact;
    if (!error) {
        compact = compactRecords(device);
        // A file that grows while it is read is held to the same bound.
        if (device.pos() > kReadLimit) error = make_error_code(FileError::TooLarge);
    }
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
    if (compact.moreRowsThanALoan) {
        err << refusedReadMessage(path, FileError::TooManyRows).toStdString() << '\n';
        return std::nullopt;
    }
    if (!isLoanFile(compact.bytes)) {
        err << translated(QT_TRANSLATE_NOOP("korvel-cli",
                                            "korvel-cli %1: '%2' is not a Korvel loan file\n"))
                   .arg(command, QString::fromStdString(shown))
                   .toStdString();
        return std::nullopt;
    }
    LoanFileRecords read{std::move(compact.bytes), std::nullopt};
    if (device.seek(0)) read.lineNotAPaymentRow = firstLineNotAPaymentRow(device);
    return read;
}

}  // namespace korvel::cli
