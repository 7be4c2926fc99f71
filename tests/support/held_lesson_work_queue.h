#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "base/completer.h"
#include "base/event_loop.h"
#include "data/lessons/lesson_store_exception.h"
#include "data/lessons/lesson_work_queue.h"

namespace quorvel {

// Holds the store's work until the test lets it run, like a store thread that is slow, and then
// hands the outcome back on the loop.
class HeldLessonWorkQueue final : public LessonWorkQueue {
public:
    explicit HeldLessonWorkQueue(EventLoop& loop) : loop_(loop) {}
    HeldLessonWorkQueue(const HeldLessonWorkQueue&) = delete;
    HeldLessonWorkQueue& operator=(const HeldLessonWorkQueue&) = delete;
    // Work never let run fails, so that no awaiter stays suspended.
    ~HeldLessonWorkQueue() override {
        for (auto& [work, done] : std::exchange(held_, {})) {
            done.abandon(LessonStoreException("the test ended"));
        }
    }

    [[nodiscard]] Task<void> run(std::function<void()> work) override {
        Completer<> done(loop_);
        held_.emplace_back(std::move(work), done);
        Task<void> waiting = done.task();
        co_await waiting;
    }

    [[nodiscard]] std::size_t held() const noexcept { return held_.size(); }

    // Runs the oldest piece of work; its awaiter resumes in a later loop step.
    void runNext() {
        auto [work, done] = std::move(held_.front());
        held_.pop_front();
        try {
            work();
            done.complete();
        } catch (...) {
            done.completeError(std::current_exception());
        }
    }

private:
    EventLoop& loop_;
    std::deque<std::pair<std::function<void()>, Completer<>>> held_;
};

}  // namespace quorvel
