/*
 * Finds the loan file that a command works on, opens it and checks it before the command sees any
 * of it. Standard input is first spooled to a device that can be rewound, because the checks pass
 * over the data more than once; from then on both sources are treated alike. readLoanFile() scans
 * the device for size, row count and, if asked, compact records, then tests that it is a loan file
 * and looks for a bad row. Each refusal is reported there once, and the caller gets no value.
 */
#include "cli/LoanFile.h"

#include "cli/Arguments.h"
#include "cli/BoundedInput.h"
#include "cli/Translated.h"
#include "outputs/LoanTable.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"
#include "platform/SpoolFile.h"
#include "workfile/CompactRecords.h"
#include "workfile/PaymentRowCheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace korvel::cli {

QString loanFilePath(const Arguments& args, qsizetype operand) {
    // `operand` counts from 0: one operand given satisfies operand 0 but not operand 1, which
    // falls back to the working loan.
    if (args.operands().size() > operand) return args.operands()[operand];
    return resolveProgramFolder(args.value(QStringLiteral("data-dir"))) +
           QStringLiteral("/workfile.dat");
}

namespace {

// Standard input to its end, into a file of the process's own (into memory where none can be
// made, as in a missing temporary folder); past the bound of every file read, TooLarge.
std::error_code spoolInput(std::istream& in, std::unique_ptr<QIODevice>& device) {
    int fd = -1;
    if (!openSpoolFile(fd)) {
        auto file = std::make_unique<QFile>();
        // A QFile that opened owns the descriptor and closes it; one that failed to open does not,
        // so it is closed by hand. The device then stays null and the memory buffer below takes
        // over.
        if (!file->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) ::close(fd);
        if (file->isOpen()) device = std::move(file);
    }
    if (!device) {
        device = std::make_unique<QBuffer>();
        device->open(QIODevice::ReadWrite);
    }
    BoundedInput bounded(in);
    std::istream input(&bounded);
    char chunk[1 << 16];
    // The last, partly filled read fails but still has bytes, hence the test of gcount(). For
    // 100000 bytes the loop writes 65536, then 34464, and stops at the next read, which gets none.
    while (input.read(chunk, sizeof chunk) || input.gcount() > 0) {
        if (device->write(chunk, input.gcount()) != input.gcount()) {
            return std::make_error_code(std::errc::no_space_on_device);
        }
    }
    // The loop ends in the same way at the end of input and at the bound, so only this question
    // tells a whole file from a cut one.
    if (bounded.exceeded()) return make_error_code(FileError::TooLarge);
    // Writing left the position at the end; the reader needs it at the start.
    if (!device->seek(0)) return std::make_error_code(std::errc::io_error);
    return {};
}

// The file at `path` opened to be read a part at a time, or standard input spooled.
std::error_code openLoanFile(const QString& path, std::istream& in,
                             std::unique_ptr<QIODevice>& device) {
    if (path == u"-") return spoolInput(in, device);
    FileSystem::Handle fd = -1;
    if (const std::error_code error = systemFileSystem().openToRead(path, fd)) return error;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // The descriptor was not taken over by the QFile, so it had to be closed before leaving.
        return std::make_error_code(std::errc::io_error);
    }
    device = std::move(file);
    return {};
}

// A read that failed partway is no short or empty file: it is the reason the command fails.
std::error_code readError(const QIODevice& device) {
    // The memory buffer used for spooling is no QFileDevice, so the cast gives null and no error
    // is reported for it.
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (file && file->error() != QFileDevice::NoError)
        return std::make_error_code(std::errc::io_error);
    return {};
}

}  // namespace

std::optional<LoanFileRecords> readLoanFile(const QString& path, std::istream& in,
                                            const QString& command, std::ostream& err, Hold hold) {
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    std::unique_ptr<QIODevice> file;
    std::error_code error = openLoanFile(path, in, file);
    CompactRecords compact;
    if (!error) {
        if (hold == Hold::Records) {
            compact = compactRecords(*file);
        } else if (hold == Hold::RecordsForFigures) {
            compact = compactRecords(*file, RowLabels::TrailingBlanksAsOne);
        } else {
            // Only the row count is taken; the compact bytes stay empty, and the later test reads
            // the file instead.
            compact.moreRowsThanALoan = hasMoreRowsThanALoan(*file);
        }
        // Asked after the scan, since a failed read looks to the scan like the end of the file.
        // The position then shows how much was read.
        error = readError(*file);
        // A file that grows while it is read is held to the same bound.
        if (!error && file->pos() > kReadLimit) error = make_error_code(FileError::TooLarge);
    }
    if (error) {
        // Some errors have a message of their own; an empty one means the general message with the
        // system's reason is used.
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
    // The scan has moved the position, so the file must be rewound before it is tested; kept
    // records are tested directly.
    const bool loanFile =
        hold != Hold::FileOnly ? isLoanFile(compact.bytes) : file->seek(0) && isLoanFile(*file);
    if (!loanFile) {
        err << translated(QT_TRANSLATE_NOOP("korvel-cli",
                                            "korvel-cli %1: '%2' is not a Korvel loan file\n"))
                   .arg(command, QString::fromStdString(shown))
                   .toStdString();
        return std::nullopt;
    }
    LoanFileRecords read{std::move(compact.bytes), nullptr, std::nullopt};
    // Looked up in the file itself, so the number matches the user's own lines even when compact
    // records are held. A bad row is no failure here: the caller decides what it means.
    if (file->seek(0)) read.lineNotAPaymentRow = firstLineNotAPaymentRow(*file);
    // The caller is promised a file open at its start, and the search above has moved it.
    file->seek(0);
    read.file = std::move(file);
    return read;
}

}  // namespace korvel::cli
