#pragma once

#include <memory>

namespace quorvel {

// A one-shot timer started by an EventLoop. The handle owns the timer: destroying it, assigning
// another timer to it or calling cancel() stops it from firing. A timer that fired is inactive.
class Timer {
public:
    // What an event loop hands out for each started timer.
    class Slot {
    public:
        virtual ~Slot() = default;
        virtual void cancel() noexcept = 0;
        [[nodiscard]] virtual bool isActive() const noexcept = 0;
    };

    Timer() = default;
    explicit Timer(std::unique_ptr<Slot> slot) : slot_(std::move(slot)) {}
    Timer(Timer&& other) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    void cancel() noexcept;
    // True from start until the timer fires or is cancelled.
    [[nodiscard]] bool isActive() const noexcept;

private:
    std::unique_ptr<Slot> slot_;
};

}  // namespace quorvel
