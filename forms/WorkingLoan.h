#pragma once

#include "platform/Files.h"

#include <optional>

namespace korvel {

class WindowServices;

// The working file as a window that names payments reads it: its bytes, or a file larger than the
// program's own open at its start, when it can be read and the window asked for it, and the loan's
// last payment, the bound of every payment number typed (0 without a file or a row).
struct WorkingLoan {
    std::optional<Files::Readable> file;
    int lastPayment = 0;
};
// The last payment alone, read as a loan's figures are (readFigureRecords): a file padded with
// blanks costs its figures, not its size.
WorkingLoan readWorkingLoan(WindowServices& program);
// The last payment and the file as readOrOpen() gives it, for a window that writes the loan anew
// from it: a large file is read from the device, never held.
WorkingLoan readWholeWorkingLoan(WindowServices& program);

}  // namespace korvel
