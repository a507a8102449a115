#pragma once

// For the start-up measurements (scripts/measure-startup.sh, scripts/measure-ratios.sh): watches
// a window and, at its first paint, prints the wall clock in nanoseconds ("shown N") and what the
// caller's report adds, then quits. The desktop program and the empty window it is timed against
// share it, so both are timed at the same moment.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>

class StartupProbe final : public QObject {
public:
    explicit StartupProbe(std::function<void()> report = {}) : report_(std::move(report)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("shown %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            if (report_) report_();
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> report_;
    bool done_ = false;
};
