#include "platform/SideThread.h"

namespace korvel {

// The system places new threads itself.
int currentProcessor() {
    return -1;
}

void keepOff(std::thread&, int) {}

}  // namespace korvel
