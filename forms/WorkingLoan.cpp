#include "forms/WorkingLoan.h"

#include "forms/WindowServices.h"
#include "whatif/Comparison.h"

namespace korvel {

WorkingLoan readWorkingLoan(WindowServices& program) {
    WorkingLoan loan{program.files().read(program.paths().workFile), 0};
    if (loan.file) loan.lastPayment = lastRowOf(*loan.file);
    return loan;
}

}  // namespace korvel
