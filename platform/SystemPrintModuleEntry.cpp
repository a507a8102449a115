// The printers module's one entry point: the desktop program finds it by this name
// (SystemPrintLoaded.cpp).

#include "platform/SystemPrintQt.h"

// Typed as the loader calls it, which then knows it for the SystemPrintModule it is.
extern "C" __attribute__((visibility("default"))) const void* korvel_system_print() {
    return &korvel::qtSystemPrintModule();
}
