#pragma once

#include <QObject>

#include "base/event_loop.h"

namespace quorvel {

// The application's event loop: the Qt event queue of the thread that creates it. Posted work
// and timers that have not run yet when the loop is destroyed never run.
class QtEventLoop final : public EventLoop {
public:
    QtEventLoop() = default;

    void post(Work work) override;
    [[nodiscard]] Timer startTimer(Duration delay, Work onExpired) override;
    [[nodiscard]] Clock::time_point now() const override { return Clock::now(); }

private:
    // Receives the posted calls and parents the timers, so both die with the loop.
    QObject context_;
};

}  // namespace quorvel
