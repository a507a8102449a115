#include "desktop/SessionBusWarmup.h"

namespace korvel::desktop {

// Without Qt D-Bus there is no session bus to connect to.
SessionBusWarmup::SessionBusWarmup() = default;

}  // namespace korvel::desktop
