// korvel: the desktop program.

#include "StartupProbe.h"
#include "desktop/MainWindow.h"
#include "desktop/ViewRegistry.h"
#include "platform/FileSystem.h"
#include "platform/PrinterSystem.h"
#include "platform/ProcessMemory.h"
#include "platform/ProgramFolder.h"
#include "platform/QtDialogs.h"
#include "platform/SystemLocale.h"
#include "program/Program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvel"));
    // Lets the desktop find the installed launcher and icon for this window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvel.Korvel"));
    // No display name: the window system would add it to every title, and each window's title
    // is its caption exactly.
    QApplication::setWindowIcon(korvel::desktop::applicationIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Korvel loan amortization manager"));
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("The program folder."), QStringLiteral("DIR"));
    parser.addOption(dataDir);
    parser.process(app);

    const QString folder = korvel::resolveProgramFolder(parser.value(dataDir));
    korvel::ProgramLock lock(folder);
    if (!lock.acquired()) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korvel"),
                        korvel::ProgramLock::busyMessage(folder), QMessageBox::Ok);
        box.exec();
        return 4;
    }

    korvel::QtDialogs dialogs;
    korvel::SystemClock clock;
    // Reports go to the printer that Printer Setup chose: one printer object for both.
    korvel::SystemPrinting printing([&dialogs]() -> QPrinter& { return dialogs.printer(); },
                                    korvel::systemFileSystem());
    korvel::Program program(
        {korvel::systemFileSystem(), dialogs, clock, korvel::systemLocale(), &printing}, folder);
    korvel::desktop::ViewRegistry views(program);
    // The closing sequence completed: the program ends at once.
    views.onEnded = [] { QCoreApplication::quit(); };
    program.start();
    korvel::desktop::MainWindow* window = views.mainWindow();
    dialogs.setParent(window);
    window->centre();
    // With KORVEL_STARTUP_PROBE set, the program reports its first paint and its memory, and quits.
    StartupProbe probe([] { std::fputs(korvel::processMemoryReport().c_str(), stdout); });
    if (qEnvironmentVariableIsSet("KORVEL_STARTUP_PROBE")) window->installEventFilter(&probe);
    window->show();
    return app.exec();
}
