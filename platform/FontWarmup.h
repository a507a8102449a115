#pragma once

#include <QString>

#include <future>
#include <thread>

namespace korvel {

// Loads the system's font configuration on a thread of its own while a program starts Qt Gui
// (the desktop program, korvel-cli's first PDF job), which takes about as long: the first text
// laid out would otherwise wait for it, with nothing else to do. Where the system has no such
// configuration to load, it does nothing.
class FontWarmup {
public:
    // `generic`: a family the program may be given that no font carries, such as the "Sans Serif"
    // by which Qt names the system's font where the desktop names none; resolved beside too.
    explicit FontWarmup(QString generic = QString());
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;
    ~FontWarmup() { join(); }

    // Once Qt Gui is up: waits for the configuration, then lists the system's fonts into Qt's
    // font database on the same thread while the caller builds its windows. Qt's font lock keeps
    // the two apart: the first text laid out waits for the list, and the list is made once.
    void listFontsBeside();

    // Where the application's font names a generic family that no font carries, names instead
    // the family the font configuration resolves it to: the font Qt would find by searching the
    // generic family's fallbacks each time the font is first used, found at once. Before the
    // first window.
    void resolveApplicationFont();

    // Waits for the thread's work: the configuration, and the list where it was asked for. Before
    // Qt Gui goes, and before the first font is used where the fonts are not listed beside, so
    // that Qt finds the configuration loaded and does not load it a second time beside it.
    void join();

private:
    void waitForConfiguration();
    QString resolvedFamily(const QString& family);
    bool carries(const QString& family);

    QString generic_;
    QString genericResolved_;
    std::thread thread_;
    std::future<void> configured_;
    std::promise<bool> list_;
    bool listAnswered_ = false;
};

}  // namespace korvel
