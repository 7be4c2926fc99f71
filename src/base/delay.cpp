/*
 * Bridges a timer to a coroutine, whose frame keeps the timer alive because destroying it would
 * cancel it.
 */
#include "base/delay.h"

#include "base/completer.h"

namespace quorvel {

Task<void> delay(EventLoop& loop, EventLoop::Duration duration) {
    Completer<void> elapsed(loop);
    Timer timer = loop.startTimer(duration, [elapsed]() mutable { elapsed.complete(); });
    co_await elapsed.task();
}

}  // namespace quorvel
