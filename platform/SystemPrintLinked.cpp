// The system's printers of a program that links them (korvel_print_system): no module is loaded.

#include "platform/SystemPrintQt.h"

namespace korvel {

std::unique_ptr<SystemPrint> openSystemPrint(FileSystem& fileSystem, QString&) {
    return makeQtSystemPrint(fileSystem);
}

}  // namespace korvel
