/*
 * Opens Qt's shared session-bus connection on a side thread, discarding the returned handle.
 */
#include "desktop/SessionBusWarmup.h"

#include "platform/SideThread.h"

#include <QDBusConnection>

namespace korvel::desktop {

SessionBusWarmup::SessionBusWarmup() {
    thread_ = startBeside([] { QDBusConnection::sessionBus(); });
}

}  // namespace korvel::desktop
