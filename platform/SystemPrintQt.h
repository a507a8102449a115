#pragma once

#include "platform/SystemPrint.h"

namespace korvel {

// The system's printers and dialogs on Qt Print Support: what the printers module makes, and
// what a program that links korvel_print_system uses directly.
std::unique_ptr<SystemPrint> makeQtSystemPrint(FileSystem& fileSystem);

// The module's own entry point.
const SystemPrintModule& qtSystemPrintModule();

}  // namespace korvel
