/*
 * Sorts the program's arguments into global options, a command name and that command's own
 * arguments, then runs the command. The constructor does all the parsing but prints nothing: it
 * leaves its findings in the members, and execute() turns them into output and an exit status. At
 * most one of the help, version and missing-folder flags gets set, because each ends the parsing
 * at once. Command names come from commandTable(), which serves both the lookup and the program
 * help.
 */
#include "cli/Dispatcher.h"

#include "cli/Command.h"
#include "cli/Translated.h"

#include <cstring>

namespace korvel::cli {

Dispatcher::Dispatcher(QStringList arguments) {
    qsizetype i = 0;
    for (; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--data-dir") {
            if (i + 1 >= arguments.size()) {
                // Only noted here, since the constructor has no stream to write to; execute()
                // reports it.
                missingDataDir_ = true;
                return;
            }
            // The next argument is taken as the folder whatever it looks like, so in `--data-dir
            // help` the word help is a folder and no command.
            before_ << a << arguments[++i];
        } else if (a.startsWith(u"--data-dir=")) {
            before_ << a;
        } else if (a == u"--help" || a == u"-h") {
            help_ = true;
            return;
        } else if (a == u"--version") {
            version_ = true;
            return;
        } else if (a == u"help") {
            // `help COMMAND` is `COMMAND --help`; `help` alone, the program's help.
            if (i + 1 >= arguments.size()) {
                help_ = true;
                return;
            }
            // Only the word after `help` counts; later arguments are dropped. Folder options
            // already in before_ still go to the command, ahead of --help.
            name_ = arguments[i + 1];
            rest_ = QStringList{QStringLiteral("--help")};
            findCommand();
            return;
        } else {
            // The first argument not known here ends the global options, even one with dashes:
            // `--foo` becomes the command name and is reported as no such command.
            break;
        }
    }
    if (i >= arguments.size()) return;
    name_ = arguments[i];
    rest_ = arguments.mid(i + 1);
    findCommand();
}

void Dispatcher::findCommand() {
    for (const CommandEntry& entry : commandTable()) {
        // Keeps a pointer into the table, so the entries must outlive the dispatcher. Without a
        // match command_ stays null, which execute() reports.
        if (name_ == QLatin1String(entry.name)) command_ = &entry;
    }
}

void writeProgramHelp(std::ostream& out) {
    out << translatedText(
        QT_TRANSLATE_NOOP("korvel-cli",
                          "usage: korvel-cli COMMAND [ARGUMENTS] [--data-dir DIR]\n\n"
                          "commands:\n"));
    for (const CommandEntry& entry : commandTable()) {
        // Pads names to a column of 10, so `export` gets 4 blanks. The subtraction is unsigned: a
        // name in the table must not exceed 10 characters.
        out << "  " << entry.name << std::string(10 - std::strlen(entry.name), ' ')
            << translatedText(entry.summary) << '\n';
    }
    out << translatedText(QT_TRANSLATE_NOOP(
        "korvel-cli",
        "\noptions:\n"
        "  --data-dir DIR  the program folder (workfile.dat, its backups, korvel.lst)\n"
        "  --help          this help; `korvel-cli help COMMAND` or\n"
        "                  `korvel-cli COMMAND --help` tells more about one command\n"
        "  --version       the program's name and version\n"));
}

void writeProgramVersion(std::ostream& out) {
    out << "korvel-cli " KORVEL_VERSION "\n";
}

int Dispatcher::execute(std::istream& in, std::ostream& out, std::ostream& err) const {
    if (missingDataDir_) {
        err << translatedText(
            QT_TRANSLATE_NOOP("korvel-cli", "korvel-cli: --data-dir needs a folder\n"));
        return kExitUsage;
    }
    if (help_) {
        writeProgramHelp(out);
        return kExitOk;
    }
    if (version_) {
        writeProgramVersion(out);
        return kExitOk;
    }
    // No command at all is a usage error, so the same help goes to the error stream with a failing
    // status.
    if (name_.isEmpty()) {
        writeProgramHelp(err);
        return kExitUsage;
    }
    if (!command_) {
        err << translated(QT_TRANSLATE_NOOP("korvel-cli",
                                            "korvel-cli: there is no command '%1'; korvel-cli "
                                            "--help lists them\n"))
                   .arg(name_)
                   .toStdString();
        return kExitUsage;
    }
    return command_->create(in)->execute(before_ + rest_, out, err);
}

}  // namespace korvel::cli
