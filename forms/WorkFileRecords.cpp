#include "forms/WorkFileRecords.h"

#include "forms/WindowServices.h"
#include "platform/Files.h"

namespace korvel {

std::unique_ptr<RecordReader> openRecords(WindowServices& program, const QString& path) {
    std::optional<Files::Readable> readable = program.files().readOrOpen(path);
    if (!readable) return nullptr;
    if (readable->file) return std::make_unique<RecordReader>(std::move(readable->file));
    return std::make_unique<RecordReader>(std::move(readable->bytes));
}

}  // namespace korvel
