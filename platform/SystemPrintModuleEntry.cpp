// The printers module's one entry point: the desktop program finds it by this name
// (SystemPrintLoaded.cpp).

#include "platform/SystemPrintQt.h"

extern "C" __attribute__((visibility("default"))) const korvel::SystemPrintModule*
korvel_system_print() {
    return &korvel::qtSystemPrintModule();
}
