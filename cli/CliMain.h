#pragma once

namespace korvel::cli {

// korvel-cli: starts Qt Core, runs the command its arguments name and ends its output.
int runCli(int argc, char** argv);

}  // namespace korvel::cli
