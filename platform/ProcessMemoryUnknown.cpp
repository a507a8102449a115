#include "platform/ProcessMemory.h"

namespace korvel {

// A system without a way of telling that is known here: the measurement leaves memory out.
std::string processMemoryReport() {
    return {};
}

}  // namespace korvel
