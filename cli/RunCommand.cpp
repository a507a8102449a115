/*
 * Plays a script of window actions against a program folder and returns an exit status.
 * readRequest sorts the arguments by hand into one script and an optional folder; play then opens
 * the script, takes the lock on the folder and hands both to runScript. The script is opened
 * before the lock is taken, so a wrong script name fails without involving the folder. Its size is
 * bounded twice: a regular file is measured beforehand, and any input is also watched while it is
 * read.
 */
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
#include <optional>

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

// Separate from the general failure status, so that a caller can tell a folder in use from one
// that cannot be used.
constexpr int kExitFolderHeld = 4;

int usage(std::ostream& err) {
    err << translatedText(QT_TRANSLATE_NOOP("korvel-cli",
                                            "usage: korvel-cli run SCRIPT [--data-dir DIR]\n"
                                            "  SCRIPT is a file of commands, or - for "
                                            "standard input.\n"));
    return kExitUsage;
}

// What run is asked for: the script (- for standard input) and the program folder given.
struct RunRequest {
    QString dataDir;
    QString script;
};

// The forms this command has always taken: --data-dir anywhere, one script. No request when it
// exits at once, with `status`: 0 after its help, 2 for bad arguments.
std::optional<RunRequest> readRequest(const QStringList& arguments, std::ostream& out,
                                      std::ostream& err, int& status) {
    RunRequest request;
    QStringList operands;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--data-dir") {
            if (i + 1 >= arguments.size()) {
                err << translatedText(
                    QT_TRANSLATE_NOOP("korvel-cli", "korvel-cli: --data-dir needs a folder\n"));
                status = kExitUsage;
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like and steps over it. If the option is
            // repeated, the last folder stands.
            request.dataDir = arguments[++i];
        } else if (a.startsWith(u"--data-dir=")) {
            // 11 is the length of "--data-dir=", so "--data-dir=/tmp/x" gives "/tmp/x".
            request.dataDir = a.mid(11);
        } else if (a == u"--help" || a == u"-h") {
            out << translatedText(kHelp);
            status = kExitOk;
            return std::nullopt;
        } else {
            operands << a;
        }
    }
    if (operands.size() != 1) {
        status = usage(err);
        return std::nullopt;
    }
    request.script = operands[0];
    return request;
}

// Opens the script file into `file`; when it cannot be read, or is over the bound, the reason
// goes to `err` and the status is returned.
std::optional<int> openScript(const QString& scriptName, std::ifstream& file, std::ostream& err) {
    // Cleared first, so that a value left by an earlier call is not reported as the reason. If
    // opening fails without setting errno, EIO stands in for it.
    errno = 0;
    file.open(QFile::encodeName(scriptName).toStdString(), std::ios::binary);
    int error = file ? 0 : (errno ? errno : EIO);
    // A folder opens like a file, and would read as an empty script.
    struct stat st {};
    const QByteArray name = QFile::encodeName(scriptName);
    // Looked at only after a successful open, so an earlier error keeps its own reason.
    if (!error && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)) error = EISDIR;
    if (error) {
        err << QCoreApplication::translate("korvel-cli",
                                           "korvel-cli: cannot read the script '%1': %2")
                   .arg(scriptName, QString::fromLocal8Bit(std::strerror(error)))
                   .toStdString()
            << '\n';
        return kExitUsage;
    }
    // A script in a file is measured before anything runs.
    const QFileInfo info(scriptName);
    // Pipes and devices have no size to measure in advance; for them the bound is left to
    // BoundedInput in play.
    if (info.isFile() && info.size() > kReadLimit) {
        err << refusedReadMessage(scriptName, FileError::TooLarge).toStdString() << '\n';
        return kExitFailed;
    }
    return std::nullopt;
}

class RunCommand : public Command {
public:
    explicit RunCommand(std::istream& in) : in_(in) {}

    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        int status = kExitOk;
        const auto request = readRequest(arguments, out, err, status);
        if (!request) return status;
        return play(*request, out, err);
    }

private:
    int play(const RunRequest& request, std::ostream& out, std::ostream& err) {
        // Declared outside the branch because `script` may point to it until the run is over.
        std::ifstream file;
        std::istream* script = &in_;
        if (request.script != u"-") {
            if (const auto failed = openScript(request.script, file, err)) return *failed;
            script = &file;
        }
        // The script is read through this buffer whether it comes from a file or standard input,
        // which also covers a file that grows after it was measured.
        BoundedInput bounded(*script);
        std::istream boundedScript(&bounded);

        const QString folder = resolveProgramFolder(request.dataDir);
        // The lock lives until play returns, so it covers the whole run.
        ProgramLock lock(folder);
        if (!lock.acquired()) {
            err << lock.message().toStdString() << '\n';
            return lock.heldElsewhere() ? kExitFolderHeld : kExitFailed;
        }
        const int status = runScript(boundedScript, out, err, folder, systemFileSystem());
        // Known only after reading. An overrun replaces whatever status the run gave, because that
        // status does not stand for the whole script.
        if (bounded.exceeded()) {
            err << refusedReadMessage(request.script, FileError::TooLarge).toStdString() << '\n';
            return kExitFailed;
        }
        return status;
    }

    std::istream& in_;
};

}  // namespace

std::unique_ptr<Command> makeRunCommand(std::istream& in) {
    return std::make_unique<RunCommand>(in);
}

}  // namespace korvel::cli
