#include "platform/background_lesson_work_queue.h"

#include <QMetaObject>
#include <utility>

#include "data/lessons/lesson_store_exception.h"

namespace quorvel {

BackgroundLessonWorkQueue::BackgroundLessonWorkQueue(EventLoop& loop) : loop_(loop) {
    // One thread: rows are committed in the order they were recorded.
    pool_.setMaxThreadCount(1);
}

BackgroundLessonWorkQueue::~BackgroundLessonWorkQueue() {
    waitForWork();
    for (auto& [id, done] : std::exchange(pending_, {})) {
        done.abandon(LessonStoreException("程序正在退出"));
    }
}

Task<void> BackgroundLessonWorkQueue::run(std::function<void()> work) {
    const std::uint64_t id = nextId_++;
    Completer<> done(loop_);
    pending_.emplace(id, done);
    // The store's thread touches neither the completer nor the loop: it only hands the outcome
    // back to this thread.
    pool_.start([this, id, work = std::move(work)] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &context_, [this, id, failure] { finish(id, failure); }, Qt::QueuedConnection);
    });
    Task<void> running = done.task();
    co_await running;
}

void BackgroundLessonWorkQueue::waitForWork() {
    pool_.waitForDone();
}

void BackgroundLessonWorkQueue::finish(std::uint64_t id, const std::exception_ptr& failure) {
    Completer<> done = pending_.extract(id).mapped();
    if (failure) {
        done.completeError(failure);
    } else {
        done.complete();
    }
}

}  // namespace quorvel
