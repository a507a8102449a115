#pragma once

#include <QtGlobal>

#include <system_error>

namespace korvel {

// A file of this process alone, with no name anyone can open, plant or see: what a reader holds
// of a stream it must read more than once (standard input), on the disk rather than in memory.
// Opened for reading and writing in the system's temporary folder; the caller closes `handle`,
// and the file goes with it.
std::error_code openSpoolFile(int& handle);

}  // namespace korvel
