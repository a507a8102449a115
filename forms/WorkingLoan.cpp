/*
 * Reads the working file for the loan's last payment, alone or together with the file.
 */
#include "forms/WorkingLoan.h"

#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "whatif/Comparison.h"

namespace korvel {

WorkingLoan readWorkingLoan(WindowServices& program) {
    const std::optional<FigureRecords> read = readFigureRecords(program, program.paths().workFile);
    return {std::nullopt, read ? lastRowOf(read->records) : 0};
}

WorkingLoan readWholeWorkingLoan(WindowServices& program) {
    std::optional<Files::Readable> file = program.files().readOrOpen(program.paths().workFile);
    if (!file) return {};
    // readWorkingLoan opens the file a second time, so the device handed over here stays unread.
    if (file->file) return {std::move(file), readWorkingLoan(program).lastPayment};
    // Worked out before the bytes are moved into the result.
    const int last = lastRowOf(file->bytes);
    return {std::move(file), last};
}

}  // namespace korvel
