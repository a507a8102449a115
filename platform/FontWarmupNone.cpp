/*
 * Starts no thread and loads nothing, so waiting returns at once and the application's font stays
 * unchanged.
 */
#include "platform/FontWarmup.h"

namespace korvel {

FontWarmup::FontWarmup(const QString& generic) : generic_(generic) {}

void FontWarmup::waitForConfiguration() {}

void FontWarmup::listFontsBeside() {}

void FontWarmup::resolveApplicationFont() {}

void FontWarmup::join() {}

}  // namespace korvel
