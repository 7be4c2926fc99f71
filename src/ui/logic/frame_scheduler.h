#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "base/event_loop.h"
#include "base/timer.h"

namespace quorvel {

// Paces what the screens show by display frames rather than by the events behind it: a sensor
// may send a hundred readings a second, but a screen shows at most one frame every refresh of
// the monitor. Each widget that follows a fast model holds a `Refresh` and asks it to run on
// every change; the scheduler runs every refresh asked for since the last frame together, once,
// so that their repaints land in one window update. A request after a quiet frame runs in the
// loop's next step: a reading that arrives alone is shown at once.
class FrameScheduler {
public:
    // One display frame of a 60 Hz monitor.
    static constexpr EventLoop::Duration frameInterval =
        std::chrono::duration_cast<EventLoop::Duration>(std::chrono::seconds(1)) / 60;

    // A widget's refresh: `run` is called at most once per frame, after one or more requests.
    // Destroying it withdraws a request that has not run yet.
    class Refresh {
    public:
        Refresh(FrameScheduler& scheduler, std::function<void()> run);
        Refresh(const Refresh&) = delete;
        Refresh& operator=(const Refresh&) = delete;
        ~Refresh();

        // Asks for `run` in the coming frame; requests until then add nothing.
        void request();
        [[nodiscard]] bool pending() const noexcept { return pending_; }

    private:
        friend class FrameScheduler;
        FrameScheduler& scheduler_;
        std::function<void()> run_;
        bool pending_ = false;
    };

    explicit FrameScheduler(EventLoop& loop);
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // Whether a frame is due to run refreshes asked for.
    [[nodiscard]] bool framePending() const noexcept { return scheduled_; }
    // The clock the frames follow, for screens that pace other things by it.
    [[nodiscard]] EventLoop& loop() const noexcept { return loop_; }

private:
    void schedule(Refresh& refresh);
    void withdraw(Refresh& refresh) noexcept;
    void runFrame();

    EventLoop& loop_;
    std::vector<Refresh*> pending_;
    // The refreshes of the frame running now; a refresh destroyed meanwhile is cleared here.
    std::vector<Refresh*> running_;
    Timer frame_;
    bool scheduled_ = false;
    // When the last frame ran; none yet at first.
    EventLoop::Clock::time_point lastFrame_{};
    bool ranOnce_ = false;
};

}  // namespace quorvel
