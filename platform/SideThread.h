#pragma once

#include <thread>
#include <utility>

namespace korvel {

// The processor the calling thread is running on, or -1 where the system does not tell.
int currentProcessor();

// Keeps `thread` off `processor` (from -1, or with one processor to run on, it changes nothing).
void keepOff(std::thread& thread, int processor);

// Starts `work` on a thread of its own that runs beside the caller, not in turns with it. Linux
// first runs a new thread on its creator's processor and moves it only when it balances the load,
// milliseconds later: a warm-up started during the start-up would take that time from the start-up
// instead of saving it.
template <class Work>
std::thread startBeside(Work&& work) {
    const int processor = currentProcessor();
    std::thread thread(std::forward<Work>(work));
    keepOff(thread, processor);
    return thread;
}

}  // namespace korvel
