#include "platform/SpoolFile.h"

namespace korvel {

// No such file on this system: the reader holds standard input in memory instead.
std::error_code openSpoolFile(int& handle) {
    handle = -1;
    return std::make_error_code(std::errc::function_not_supported);
}

}  // namespace korvel
