/*
 * Calls the work in the coroutine body, so its exception reaches the task.
 */
#include "data/lessons/inline_lesson_work_queue.h"

namespace quorvel {

Task<void> InlineLessonWorkQueue::run(std::function<void()> work) {
    work();
    co_return;
}

}  // namespace quorvel
