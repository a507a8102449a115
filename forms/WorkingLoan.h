#pragma once

#include <QByteArray>

#include <optional>

namespace korvel {

class WindowServices;

// The working file as a window that names payments reads it: its bytes, when it can be read and
// the window asked for them, and the loan's last payment, the bound of every payment number
// typed (0 without a file or a row).
struct WorkingLoan {
    std::optional<QByteArray> file;
    int lastPayment = 0;
};
// The last payment alone, read as a loan's figures are (readFigureRecords): a file padded with
// blanks costs its figures, not its size.
WorkingLoan readWorkingLoan(WindowServices& program);
// The last payment and the file as read(), for a window that writes the loan anew from it.
WorkingLoan readWholeWorkingLoan(WindowServices& program);

}  // namespace korvel
