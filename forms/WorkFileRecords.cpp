/*
 * Opens a working or loan file and gives its records as a reader or as bytes with an optional row
 * check. In both cases a Readable whose file is set is read from that device; otherwise its bytes
 * are the whole content.
 */
#include "forms/WorkFileRecords.h"

#include "forms/WindowServices.h"
#include "platform/Files.h"
#include "workfile/CompactRecords.h"
#include "workfile/PaymentRowCheck.h"

namespace korvel {

std::unique_ptr<RecordReader> openRecords(WindowServices& program, const QString& path) {
    std::optional<Files::Readable> readable = program.files().readOrOpen(path);
    if (!readable) return nullptr;
    if (readable->file) return std::make_unique<RecordReader>(std::move(readable->file));
    return std::make_unique<RecordReader>(std::move(readable->bytes));
}

std::optional<FigureRecords> readFigureRecords(WindowServices& program, const QString& path,
                                               RowCheck check) {
    std::optional<Files::Readable> readable = program.files().readOrOpen(path);
    if (!readable) return std::nullopt;
    FigureRecords read;
    if (!readable->file) {
        read.records = std::move(readable->bytes);
        if (check == RowCheck::PaymentRows)
            read.lineNotAPaymentRow = firstLineNotAPaymentRow(read.records);
        return read;
    }
    QIODevice& file = *readable->file;
    // Its rows were counted as it was opened: none is past the most a loan can have.
    read.records = compactRecords(file, RowLabels::TrailingBlanksAsOne).bytes;
    // compactRecords has read the device, so it goes back to the start. The check runs on the file
    // itself because compacted bytes need not keep its lines.
    if (check == RowCheck::PaymentRows && file.seek(0))
        read.lineNotAPaymentRow = firstLineNotAPaymentRow(file);
    return read;
}

}  // namespace korvel
