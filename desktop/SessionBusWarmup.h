#pragma once

#include <thread>

namespace korvel::desktop {

// Connects to the user's session bus on a thread of its own while the main window is built. Qt's
// screen reader bridge asks for that bus at the first accessible name the window sets, and waits
// for it; where no session bus is running, the connection first tries to start one, a child
// process that held up the first frame. The bridge then finds the connection made, or its failure
// known. Made once Qt Gui has started; kept until the window is shown.
class SessionBusWarmup {
public:
    SessionBusWarmup();
    ~SessionBusWarmup() { join(); }
    SessionBusWarmup(const SessionBusWarmup&) = delete;
    SessionBusWarmup& operator=(const SessionBusWarmup&) = delete;

    void join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace korvel::desktop
