#pragma once

#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>

#include "base/completer.h"
#include "base/event_loop.h"
#include "data/lessons/lesson_work_queue.h"

namespace quorvel {

// Runs the lesson store's work on a thread of its own, one piece after another in the order
// asked, so that a commit's wait for the disk never holds up the event loop. The outcome comes
// back through the Qt event queue of the thread that made the queue, where `loop` resumes the
// waiting task.
class BackgroundLessonWorkQueue final : public LessonWorkQueue {
public:
    explicit BackgroundLessonWorkQueue(EventLoop& loop);
    // Waits for the work still going, so that a commit under way ends; work whose outcome has not
    // come back by then fails.
    ~BackgroundLessonWorkQueue() override;

    [[nodiscard]] Task<void> run(std::function<void()> work) override;

    // Blocks until every piece of work asked for so far has run; their outcomes still come back
    // through the event queue.
    void waitForWork();

private:
    void finish(std::uint64_t id, const std::exception_ptr& failure);

    EventLoop& loop_;
    QObject context_;
    std::map<std::uint64_t, Completer<>> pending_;
    std::uint64_t nextId_ = 0;
    // Destroyed first, once its thread has ended.
    QThreadPool pool_;
};

}  // namespace quorvel
