#pragma once

#include <thread>

namespace korvel {

// Loads the system's font configuration on a thread of its own while a program starts Qt Gui
// (the desktop program, korvel-cli's first PDF job), which takes about as long: the first text
// laid out would otherwise wait for it, with nothing else to do. Where the system has no such
// configuration to load, it does nothing.
class FontWarmup {
public:
    FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;
    ~FontWarmup() { join(); }

    // Waits for the load: before the first font is used, so that Qt finds it done and does not
    // load it a second time beside it.
    void join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace korvel
