#include "platform/FontWarmup.h"

#include "platform/SideThread.h"

#include <fontconfig/fontconfig.h>

namespace korvel {

// Qt's font database starts from the default configuration FcInit leaves; parsing the
// configuration files is most of the work of a first font lookup.
FontWarmup::FontWarmup() : thread_(startBeside([] { FcInit(); })) {}

}  // namespace korvel
