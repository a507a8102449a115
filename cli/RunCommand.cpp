#include "automation/ScriptRunner.h"
#include "cli/BoundedInput.h"
#include "cli/Command.h"
#include "cli/Translated.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fstream>

#include <sys/stat.h>

namespace korvel::cli {

namespace {

constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "usage: korvel-cli run SCRIPT [--data-dir DIR]\n"
    "  Plays a script of what a person does at the windows and prints what they show.\n"
    "  SCRIPT is a file of commands, or - for standard input.\n"
    "  Exit status: 0 every line ran, 1 the output cannot be written or the program folder\n"
    "  cannot be used, 2 a script error, 3 a dialog nobody answered, 4 another Korvel is using\n"
    "  the program folder.\n");

constexpr int kExitFolderHeld = 4;

int usage(std::ostream& err) {
    err << translatedText(QT_TRANSLATE_NOOP("korvel-cli",
                                            "usage: korvel-cli run SCRIPT [--data-dir DIR]\n"
                                            "  SCRIPT is a file of commands, or - for "
                                            "standard input.\n"));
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
                    err << translatedText(
                        QT_TRANSLATE_NOOP("korvel-cli", "korvel-cli: --data-dir needs a folder\n"));
                    return kExitUsage;
                }
                dataDir = arguments[++i];
            } else if (a.startsWith(u"--data-dir=")) {
                dataDir = a.mid(11);
            } else if (a == u"--help" || a == u"-h") {
                out << translatedText(kHelp);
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
            errno = 0;
            file.open(QFile::encodeName(scriptName).toStdString(), std::ios::binary);
            int error = file ? 0 : (errno ? errno : EIO);
            // A folder opens like a file, and would read as an empty script.
            struct stat st {};
            const QByteArray name = QFile::encodeName(scriptName);
            if (!error && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)) error = EISDIR;
            if (error) {
                err << QCoreApplication::translate("korvel-cli",
                                                   "korvel-cli: cannot read the script '%1': %2")
                           .arg(scriptName, QString::fromLocal8Bit(std::strerror(error)))
                           .toStdString()
                    << '\n';
                return kExitUsage;
            }
            script = &file;
            // A script in a file is measured before anything runs.
            const QFileInfo info(scriptName);
            if (info.isFile() && info.size() > kReadLimit) {
                err << refusedReadMessage(scriptName, FileError::TooLarge).toStdString() << '\n';
                return kExitFailed;
            }
        }
        BoundedInput bounded(*script);
        std::istream boundedScript(&bounded);

        const QString folder = resolveProgramFolder(dataDir);
        ProgramLock lock(folder);
        if (!lock.acquired()) {
            err << lock.message().toStdString() << '\n';
            return lock.heldElsewhere() ? kExitFolderHeld : kExitFailed;
        }
        const int status = runScript(boundedScript, out, err, folder, systemFileSystem());
        if (bounded.exceeded()) {
            err << refusedReadMessage(scriptName, FileError::TooLarge).toStdString() << '\n';
            return kExitFailed;
        }
        return status;
    }

private:
    std::istream& in_;
};

}  // namespace

std::unique_ptr<Command> makeRunCommand(std::istream& in) {
    return std::make_unique<RunCommand>(in);
}

}  // namespace korvel::cli
