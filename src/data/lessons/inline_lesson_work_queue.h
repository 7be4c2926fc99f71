#pragma once

#include "data/lessons/lesson_work_queue.h"

namespace quorvel {

// Runs the work within the call: for the console tool and the tests.
class InlineLessonWorkQueue final : public LessonWorkQueue {
public:
    [[nodiscard]] Task<void> run(std::function<void()> work) override;
};

}  // namespace quorvel
