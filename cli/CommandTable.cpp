#include "cli/Command.h"

namespace korvel::cli {

const std::vector<CommandEntry>& commandTable() {
    static const std::vector<CommandEntry> table = {
        {"run", "play a script of what a person does at the windows", makeRunCommand},
        {"schedule", "print the schedule of a fixed-rate loan", makeScheduleCommand},
        {"export", "write the schedule of the working loan or a loan file as CSV or JSON",
         makeExportCommand},
        {"report", "print a report of the working loan or a loan file to a PDF or text file",
         makeReportCommand},
        {"calc", "solve one unknown among amount, rate, term and payment", makeCalcCommand},
        {"compare",
         "compare the working loan or a loan file with extra payments, refinancing, biweekly",
         makeCompareCommand},
    };
    return table;
}

}  // namespace korvel::cli
