#include "platform/SideThread.h"

#include <pthread.h>
#include <sched.h>

namespace korvel {

int currentProcessor() {
    return sched_getcpu();
}

void keepOff(std::thread& thread, int processor) {
    if (processor < 0 || processor >= CPU_SETSIZE) return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    if (!CPU_ISSET(processor, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(processor, &allowed);
    // Only a hint: where it is refused, the thread simply runs where the system puts it.
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

}  // namespace korvel
