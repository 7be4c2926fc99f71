#pragma once

#include <chrono>

#include "base/manual_event_loop.h"

namespace quorvel {

// Lets `time` pass on the virtual clock and runs what falls due; then lets Qt deliver what that
// caused (repaints, layouts, deferred deletions), the loop run what Qt's events posted (a click's
// request, an answer's reply) and Qt show that too, so that a test looks at a quiet screen.
void settle(ManualEventLoop& loop, std::chrono::milliseconds time = std::chrono::milliseconds(0));

}  // namespace quorvel
