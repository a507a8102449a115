#include "platform/FontWarmup.h"

namespace korvel {

FontWarmup::FontWarmup() = default;

}  // namespace korvel
