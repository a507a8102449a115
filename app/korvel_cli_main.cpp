// korvel-cli: the headless program. `run SCRIPT` plays a script against the windows.

#include "automation/ScriptRunner.h"
#include "platform/FileSystem.h"
#include "platform/PrintApplication.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QStringList>

#include <fstream>
#include <iostream>

namespace {

int usage() {
    std::cerr << "usage: korvel-cli run SCRIPT [--data-dir DIR]\n"
                 "  SCRIPT is a file of commands, or - for standard input.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    korvel::PrintApplication app(argc, argv);  // Qt Gui comes when a PDF job needs it
    QCoreApplication::setApplicationName(QStringLiteral("korvel"));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    QString dataDir;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--data-dir") {
            if (i + 1 >= args.size()) {
                std::cerr << "korvel-cli: --data-dir needs a folder\n";
                return 2;
            }
            dataDir = args[++i];
        } else if (args[i].startsWith(u"--data-dir=")) {
            dataDir = args[i].mid(11);
        } else if (args[i] == u"--help" || args[i] == u"-h") {
            usage();
            return 0;
        } else {
            positional << args[i];
        }
    }
    if (positional.size() != 2 || positional[0] != u"run") return usage();

    std::ifstream file;
    std::istream* script = &std::cin;
    if (positional[1] != u"-") {
        file.open(positional[1].toStdString(), std::ios::binary);
        if (!file) {
            std::cerr << "korvel-cli: cannot read the script '" << positional[1].toStdString()
                      << "'\n";
            return 2;
        }
        script = &file;
    }

    const QString folder = korvel::resolveProgramFolder(dataDir);
    korvel::ProgramLock lock(folder);
    if (!lock.acquired()) {
        std::cerr << korvel::ProgramLock::busyMessage(folder).toStdString() << '\n';
        return 4;
    }
    return korvel::runScript(*script, std::cout, std::cerr, folder, korvel::systemFileSystem());
}
