#pragma once

namespace korvel {

// Keeps Qt's own debug, info and warning messages (a missing XDG_RUNTIME_DIR, a font it could
// not find) off standard error, where a user or a script reads only the program's messages.
// Critical and fatal messages still go through. KORVEL_QT_MESSAGES=1 in the environment lets
// every message through, for finding a fault. Called in main before Qt starts.
void quietQtMessages();

}  // namespace korvel
