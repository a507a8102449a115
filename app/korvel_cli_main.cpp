// korvel-cli: the headless program.

#include "cli/CliMain.h"

int main(int argc, char** argv) {
    return korvel::cli::runCli(argc, argv);
}
