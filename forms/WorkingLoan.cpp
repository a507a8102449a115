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
    WorkingLoan loan{program.files().read(program.paths().workFile), 0};
    if (loan.file) loan.lastPayment = lastRowOf(*loan.file);
    return loan;
}

}  // namespace korvel
