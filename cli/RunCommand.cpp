#include "automation/ScriptRunner.h"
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
#include <streambuf>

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

// The script as read from its stream, held to the bound of every file the program reads: past
// it the stream fails, so the line it cuts is never run. One character at a time, so that a
// script typed or piped line by line runs as each line comes.
class BoundedScript final : public std::streambuf {
public:
    explicit BoundedScript(std::istream& in) : in_(*in.rdbuf()) {}
    bool exceeded() const { return exceeded_; }

private:
    struct Exceeded {};
    int_type underflow() override {
        const int_type c = in_.sbumpc();
        if (traits_type::eq_int_type(c, traits_type::eof())) return c;
        if (++read_ > kReadLimit) {
            exceeded_ = true;
            throw Exceeded{};  // the stream takes it as a read failure
        }
        c_ = traits_type::to_char_type(c);
        setg(&c_, &c_, &c_ + 1);
        return c;
    }

    std::streambuf& in_;
    long long read_ = 0;
    bool exceeded_ = false;
    char c_ = 0;
};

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
        BoundedScript bounded(*script);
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
