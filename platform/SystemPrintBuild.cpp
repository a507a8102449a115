#include "platform/SystemPrint.h"

#include <QtGlobal>

namespace korvel {

// Bump the last number when SystemPrint, SystemPrintModule or what they pass changes shape.
const char* const kSystemPrintBuild =
    "korvel " KORVEL_VERSION ", Qt " QT_VERSION_STR ", system print 1";

}  // namespace korvel
