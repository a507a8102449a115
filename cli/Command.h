#pragma once

#include <QStringList>

#include <istream>
#include <memory>
#include <ostream>
#include <vector>

namespace korvel::cli {

// Exit statuses shared by every command. `run` adds its own (3, 4) on top.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the command ran but has no answer (a missing file...)
inline constexpr int kExitUsage = 2;   // bad arguments

// One korvel-cli command. It parses its own arguments and writes only to the streams it is
// given, so a test runs it without a process.
class Command {
public:
    virtual ~Command() = default;
    // `arguments` are those after the command's name. Returns the exit status.
    virtual int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) = 0;
};

// A row of the command table.
struct CommandEntry {
    const char* name;
    const char* summary;  // one line for `korvel-cli --help`
    std::unique_ptr<Command> (*create)(std::istream& in);
};

// Every command korvel-cli knows, in the order `--help` lists them.
const std::vector<CommandEntry>& commandTable();

// The factories of the table.
std::unique_ptr<Command> makeRunCommand(std::istream& in);
std::unique_ptr<Command> makeScheduleCommand(std::istream& in);
std::unique_ptr<Command> makeExportCommand(std::istream& in);
std::unique_ptr<Command> makeCalcCommand(std::istream& in);
std::unique_ptr<Command> makeReportCommand(std::istream& in);
std::unique_ptr<Command> makeCompareCommand(std::istream& in);

}  // namespace korvel::cli
