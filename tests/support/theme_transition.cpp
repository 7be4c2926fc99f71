/*
 * Pumps Qt's event queue until the shown theme equals its target; if it already does, neither
 * events nor `frame` run.
 */
#include "tests/support/theme_transition.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quorvel {

void finishThemeTransition(const ActiveTheme& active, const std::function<void()>& frame) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (active.theme() != active.target() && elapsed.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (frame) {
            frame();
        }
    }
}

}  // namespace quorvel
