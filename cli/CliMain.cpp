// korvel-cli: the headless program. Each command is a handler of its own; this only starts Qt and
// hands the arguments over.

#include "cli/CliMain.h"
#include "cli/Command.h"
#include "cli/Dispatcher.h"
#include "cli/StandardOutput.h"
#include "platform/PrintApplication.h"
#include "platform/QtMessages.h"
#include "platform/StandardStreams.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

// Qt Core is enough for every command; a print job to PDF brings up Qt Gui when it comes, from
// the print module (platform/PrintModule.h), so that no other command loads it.
std::unique_ptr<korvel::PrintApplication> startQt(int& argc, char** argv,
                                                  const korvel::cli::CommandEntry* command) {
    (void)command;
    return std::make_unique<korvel::PrintApplication>(argc, argv);
}

}  // namespace

int korvel::cli::runCli(int argc, char** argv) {
    const korvel::ClosedStreams closed = korvel::reopenClosedStreams();
    korvel::quietQtMessages();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const korvel::cli::Dispatcher dispatcher(args);

    const auto app = startQt(argc, argv, dispatcher.command());
    QCoreApplication::setApplicationName(QStringLiteral("korvel"));
    korvel::installTranslations();
    korvel::cli::StandardOutput output(stdout);
    if (closed.output) output.lose(std::make_error_code(std::errc::bad_file_descriptor));
    std::ostream out(&output);
    const int status = dispatcher.execute(std::cin, out, std::cerr);
    return korvel::cli::finishOutput(status, output, std::cerr);
}
