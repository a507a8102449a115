#pragma once

#include <QStringList>

#include <istream>
#include <ostream>

namespace korvel::cli {

struct CommandEntry;

// korvel-cli as a whole: finds the command named by the first argument that is not a global
// option and runs it. `--data-dir DIR` given before the command is handed on to it.
class Dispatcher {
public:
    // `arguments` without the program name.
    explicit Dispatcher(QStringList arguments);

    // The command that will run, or nullptr (help, or no such command).
    const CommandEntry* command() const { return command_; }
    // Runs it and returns the exit status.
    int execute(std::istream& in, std::ostream& out, std::ostream& err) const;

private:
    void findCommand();

    QStringList before_;  // global options given before the command
    QString name_;
    QStringList rest_;
    const CommandEntry* command_ = nullptr;
    bool help_ = false;
    bool version_ = false;
    bool missingDataDir_ = false;
};

void writeProgramHelp(std::ostream& out);
// "korvel-cli VERSION", the version of the whole project.
void writeProgramVersion(std::ostream& out);

}  // namespace korvel::cli
