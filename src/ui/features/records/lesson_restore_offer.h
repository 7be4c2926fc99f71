#pragma once

#include <QPointer>
#include <QWidget>

#include "base/task.h"

namespace quorvel {

class ConfirmDialog;

// At start: when the last run left rows of a lesson that was neither cleared nor exported, asks
// over the window whether to bring them back ("恢复") or leave them in the history ("放弃").
// Dismissing the question leaves the lesson to be offered at the next start. Asks nothing once
// the recorder has rows of this run.
class LessonRestoreOffer {
public:
    // Looks the lesson up in the store and asks once the answer is in; the window's models must
    // be published.
    static void start(QWidget& window);

    // The question while it shows, for tests.
    static ConfirmDialog* question(const QWidget& window);

private:
    static Task<void> offer(QPointer<QWidget> window);
};

}  // namespace quorvel
