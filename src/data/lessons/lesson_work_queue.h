#pragma once

#include <functional>

#include "base/task.h"

namespace quorvel {

// Runs the lesson store's blocking work one piece after another in the order asked. The
// application's queue works on a thread of its own, so that a commit never holds up the event
// loop; its outcome arrives on the loop. Work touches only what it captured.
class LessonWorkQueue {
public:
    LessonWorkQueue() = default;
    LessonWorkQueue(const LessonWorkQueue&) = delete;
    LessonWorkQueue& operator=(const LessonWorkQueue&) = delete;
    virtual ~LessonWorkQueue() = default;

    // Completes when `work` has run; fails with what it threw.
    [[nodiscard]] virtual Task<void> run(std::function<void()> work) = 0;
};

}  // namespace quorvel
