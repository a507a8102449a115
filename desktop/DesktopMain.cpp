// korvel: the desktop program, from its arguments to the end of its event loop.

#include "desktop/DesktopMain.h"

#include "desktop/DesktopProgram.h"
#include "desktop/MainWindow.h"
#include "desktop/SessionBusWarmup.h"
#include "desktop/StartupProbe.h"
#include "platform/FileSystem.h"
#include "platform/FontWarmup.h"
#include "platform/ProcessMemory.h"
#include "platform/ProgramFolder.h"
#include "platform/QtDialogs.h"
#include "platform/QtMessages.h"
#include "platform/StandardStreams.h"
#include "platform/SystemLocale.h"
#include "platform/Translations.h"
#include "program/Program.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "korvel",
    "usage: korvel [--data-dir DIR] [FILE]\n"
    "  Korvel, the loan amortization manager: the desktop program. FILE, a loan file, is\n"
    "  opened as File > Open opens it, once the program has started; when another Korvel\n"
    "  is using the program folder, FILE goes to that one, which opens it.\n"
    "\n"
    "options:\n"
    "  --data-dir DIR  the program folder (workfile.dat, its backups, korvel.lst); else\n"
    "                  $KORVEL_DATA_DIR, else ~/.local/share/korvel\n"
    "  --help          this help\n"
    "  --version       the program's name and version\n"
    "\n"
    "Exit status: 0 done, 1 the program folder cannot be used, 2 a bad argument, 4 another\n"
    "Korvel is using the program folder.\n"
    "\n"
    "korvel-cli runs the same windows without a display, and prints, exports and reports.\n");

constexpr int kExitUsage = 2;

struct Arguments {
    bool help = false;
    bool version = false;
    QString dataDir;
    QString file;
    QString error;
};

// Read before Qt starts, so that --help and --version need no display. Qt is given none of
// them: a file named like one of its options stays a file.
Arguments parseArguments(int argc, char** argv) {
    Arguments result;
    bool onlyOperands = false;
    bool haveFile = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (!onlyOperands && a == u"--") {
            onlyOperands = true;
        } else if (!onlyOperands && (a == u"--help" || a == u"-h")) {
            result.help = true;
        } else if (!onlyOperands && a == u"--version") {
            result.version = true;
        } else if (!onlyOperands && a == u"--data-dir") {
            if (++i >= argc) {
                result.error = korvel::translatedText(
                    "korvel", QT_TRANSLATE_NOOP("korvel", "--data-dir needs a folder"));
                break;
            }
            result.dataDir = QString::fromLocal8Bit(argv[i]);
        } else if (!onlyOperands && a.startsWith(u"--data-dir=")) {
            result.dataDir = a.mid(11);
        } else if (!onlyOperands && a.startsWith(u'-') && a != u"-") {
            result.error =
                korvel::translatedText("korvel", QT_TRANSLATE_NOOP("korvel", "unknown option '%1'"))
                    .arg(a);
            break;
        } else if (haveFile) {
            result.error =
                korvel::translatedText(
                    "korvel", QT_TRANSLATE_NOOP("korvel", "one FILE at most, not also '%1'"))
                    .arg(a);
            break;
        } else {
            result.file = a;
            haveFile = true;
        }
    }
    return result;
}

}  // namespace

int korvel::desktop::runDesktop(int argc, char** argv) {
    const korvel::ClosedStreams closed = korvel::reopenClosedStreams();
    korvel::quietQtMessages();
    const Arguments arguments = parseArguments(argc, argv);
    if (!arguments.error.isEmpty()) {
        const QString message =
            korvel::translatedText(
                "korvel",
                QT_TRANSLATE_NOOP("korvel", "korvel: %1; korvel --help tells the arguments"))
                .arg(arguments.error);
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return kExitUsage;
    }
    if (arguments.help || arguments.version) {
        std::fputs(arguments.help
                       ? korvel::translatedText("korvel", kHelp).toLocal8Bit().constData()
                       : "korvel " KORVEL_VERSION "\n",
                   stdout);
        if (std::fflush(stdout) == 0 && !std::ferror(stdout) && !closed.output) return 0;
        const int error = closed.output ? EBADF : errno;
        const QString message =
            korvel::translatedText(
                "korvel", QT_TRANSLATE_NOOP("korvel", "korvel: cannot write the output: %1"))
                .arg(QString::fromLocal8Bit(std::strerror(error)));
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }

    // "Sans Serif" is how Qt names the system's font where the desktop names none.
    korvel::FontWarmup fonts(QStringLiteral("Sans Serif"));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    korvel::desktop::SessionBusWarmup sessionBus;
    korvel::desktop::IconWarmup icon;
    QApplication::setApplicationName(QStringLiteral("korvel"));
    korvel::installTranslations();
    // Lets the desktop find the installed launcher and icon for this window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvel.Korvel"));
    // No display name: the window system would add it to every title, and each window's title
    // is its caption exactly.

    // Texts are laid out from here on, the lock's message box's too; the font list is made
    // beside the windows being built.
    fonts.listFontsBeside();
    fonts.resolveApplicationFont();
    const QString folder = korvel::resolveProgramFolder(arguments.dataDir);
    // Reports go to the printer that Printer Setup chose: one printer object for both.
    korvel::QtDialogs dialogs(korvel::systemFileSystem());
    korvel::SystemClock clock;
    korvel::desktop::DesktopProgram desktop(
        {korvel::systemFileSystem(), dialogs, clock, korvel::systemLocale(), &dialogs.printing()},
        folder);
    fonts.join();  // its thread uses Qt Gui, which goes before it
    // Once the main window has its icon, which the warm-up has been reading meanwhile.
    QApplication::setWindowIcon(korvel::desktop::applicationIcon());
    if (!desktop.holdsFolder()) return desktop.giveWay(arguments.file);
    // The closing sequence completed: the program ends at once.
    desktop.onEnded = [] { QCoreApplication::quit(); };
    korvel::desktop::MainWindow* window = desktop.mainWindow();
    dialogs.setParent(window);
    // With KORVEL_STARTUP_PROBE set, the program reports its first paint and its memory, and quits.
    StartupProbe probe([] { std::fputs(korvel::processMemoryReport().c_str(), stdout); });
    if (qEnvironmentVariableIsSet("KORVEL_STARTUP_PROBE")) window->installEventFilter(&probe);
    desktop.show(arguments.file);
    return app.exec();
}
