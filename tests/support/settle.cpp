/*
 * Drains the virtual loop and Qt's event queue alternately, because either can post work to the
 * other.
 */
#include "tests/support/settle.h"

#include <QCoreApplication>

namespace quorvel {

void settle(ManualEventLoop& loop, std::chrono::milliseconds time) {
    loop.advance(time);
    QCoreApplication::processEvents();
    loop.runUntilIdle();
    QCoreApplication::processEvents();
}

}  // namespace quorvel
