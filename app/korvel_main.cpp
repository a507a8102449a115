// korvel: the desktop program.

#include "desktop/MainWindow.h"
#include "desktop/ViewRegistry.h"
#include "forms/Program.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvel"));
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
    korvel::Program program({korvel::systemFileSystem(), dialogs, clock}, folder);
    korvel::desktop::ViewRegistry views(program);
    // The closing sequence completed: the program ends at once.
    views.onEnded = [] { QCoreApplication::quit(); };
    program.start();
    korvel::desktop::MainWindow* window = views.mainWindow();
    dialogs.setParent(window);
    views.syncAll();
    window->centre();
    window->show();
    return app.exec();
}
