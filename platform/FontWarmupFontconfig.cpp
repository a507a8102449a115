#include "platform/FontWarmup.h"

#include <fontconfig/fontconfig.h>

namespace korvel {

// Qt's font database starts from the default configuration FcInit leaves; parsing the
// configuration files is most of the work of a first font lookup.
FontWarmup::FontWarmup() : thread_([] { FcInit(); }) {}

}  // namespace korvel
