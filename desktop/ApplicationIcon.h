#pragma once

#include <QIcon>

#include <thread>

namespace korvel::desktop {

// The program's own icon: scalable, with a drawn 32 x 32 size.
QIcon applicationIcon();

// Reads the icon's images, then loads Qt's image format plugins, on a thread of its own while the
// main thread builds the windows: the first icon the style makes (the menu bar's) would load every
// plugin to ask it about a PNG, and both would hold up the first frame. Made once Qt Gui has
// started, before the first call of applicationIcon(), and kept until the window is shown.
class IconWarmup {
public:
    IconWarmup();
    ~IconWarmup() { join(); }
    IconWarmup(const IconWarmup&) = delete;
    IconWarmup& operator=(const IconWarmup&) = delete;

    void join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace korvel::desktop
