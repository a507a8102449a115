#pragma once

#include "cli/Dispatcher.h"

#include <QStringList>

#include <sstream>
#include <string>

namespace korvel::testing {

// One korvel-cli command run in the test process, its streams captured.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliRun runCli(const QStringList& arguments, const std::string& input = std::string()) {
    std::istringstream in(input);
    std::ostringstream out, err;
    CliRun run;
    run.status = cli::Dispatcher(arguments).execute(in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace korvel::testing
