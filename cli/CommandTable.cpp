/*
 * Holds the one list that ties a command's name to its summary and factory; a new command needs a
 * row here.
 */
#include "cli/Command.h"

namespace korvel::cli {

const std::vector<CommandEntry>& commandTable() {
    // Built at the first call and kept until exit, so pointers to its rows stay valid. The
    // summaries are still source texts, merely marked for translation, because the table may be
    // built before translations are installed.
    static const std::vector<CommandEntry> table = {
        {"run",
         QT_TRANSLATE_NOOP("korvel-cli", "play a script of what a person does at the windows"),
         makeRunCommand},
        {"schedule", QT_TRANSLATE_NOOP("korvel-cli", "print the schedule of a fixed-rate loan"),
         makeScheduleCommand},
        {"export",
         QT_TRANSLATE_NOOP("korvel-cli",
                           "write the schedule of the working loan or a loan file as CSV or JSON"),
         makeExportCommand},
        {"report",
         QT_TRANSLATE_NOOP(
             "korvel-cli",
             "print a report of the working loan or a loan file to a PDF or text file"),
         makeReportCommand},
        {"calc",
         QT_TRANSLATE_NOOP("korvel-cli", "solve one unknown among amount, rate, term and payment"),
         makeCalcCommand},
        {"compare",
         QT_TRANSLATE_NOOP(
             "korvel-cli",
             "compare the working loan or a loan file with extra payments, refinancing, biweekly"),
         makeCompareCommand},
    };
    return table;
}

}  // namespace korvel::cli
