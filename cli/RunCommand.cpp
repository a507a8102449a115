#include "automation/ScriptRunner.h"
#include "cli/Command.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"

#include <fstream>

namespace korvel::cli {

namespace {

constexpr const char* kHelp =
    "usage: korvel-cli run SCRIPT [--data-dir DIR]\n"
    "  Plays a script of what a person does at the windows and prints what they show.\n"
    "  SCRIPT is a file of commands, or - for standard input.\n"
    "  Exit status: 0 every line ran, 1 the output cannot be written, 2 a script error,\n"
    "  3 a dialog nobody answered, 4 another Korvel is using the program folder.\n";

int usage(std::ostream& err) {
    err << "usage: korvel-cli run SCRIPT [--data-dir DIR]\n"
           "  SCRIPT is a file of commands, or - for standard input.\n";
    return kExitUsage;
}

class RunCommand : public Command {
public:
    explicit RunCommand(std::istream& in) : in_(in) {}

    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        // The forms this command has always taken: --data-dir anywhere, one script.
        QString dataDir;
        QStringList operands;
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& a = arguments[i];
            if (a == u"--data-dir") {
                if (i + 1 >= arguments.size()) {
                    err << "korvel-cli: --data-dir needs a folder\n";
                    return kExitUsage;
                }
                dataDir = arguments[++i];
            } else if (a.startsWith(u"--data-dir=")) {
                dataDir = a.mid(11);
            } else if (a == u"--help" || a == u"-h") {
                out << kHelp;
                return kExitOk;
            } else {
                operands << a;
            }
        }
        if (operands.size() != 1) return usage(err);
        const QString scriptName = operands[0];

        std::ifstream file;
        std::istream* script = &in_;
        if (scriptName != u"-") {
            file.open(scriptName.toStdString(), std::ios::binary);
            if (!file) {
                err << "korvel-cli: cannot read the script '" << scriptName.toStdString() << "'\n";
                return kExitUsage;
            }
            script = &file;
        }

        const QString folder = resolveProgramFolder(dataDir);
        ProgramLock lock(folder);
        if (!lock.acquired()) {
            err << ProgramLock::busyMessage(folder).toStdString() << '\n';
            return 4;
        }
        return runScript(*script, out, err, folder, systemFileSystem());
    }

private:
    std::istream& in_;
};

}  // namespace

std::unique_ptr<Command> makeRunCommand(std::istream& in) {
    return std::make_unique<RunCommand>(in);
}

}  // namespace korvel::cli
