#pragma once

#include <string>

namespace korvel {

// The memory the process holds now and at its peak, as lines "NAME: VALUE" for the start-up
// measurement; empty where the system does not tell.
std::string processMemoryReport();

}  // namespace korvel
