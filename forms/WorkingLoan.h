#pragma once

#include <QByteArray>

#include <optional>

namespace korvel {

class WindowServices;

// The working file as a window that names payments reads it: its bytes, when it can be read, and
// the loan's last payment, the bound of every payment number typed (0 without a file or a row).
struct WorkingLoan {
    std::optional<QByteArray> file;
    int lastPayment = 0;
};
WorkingLoan readWorkingLoan(WindowServices& program);

}  // namespace korvel
