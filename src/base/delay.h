#pragma once

#include "base/event_loop.h"
#include "base/task.h"

namespace quorvel {

// A task that finishes `duration` after it starts; the awaiter resumes in the step after the
// timer fires.
Task<void> delay(EventLoop& loop, EventLoop::Duration duration);

}  // namespace quorvel
