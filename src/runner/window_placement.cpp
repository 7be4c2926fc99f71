#include "runner/window_placement.h"

#include <algorithm>

namespace quorvel {

QPoint centredTopLeft(const QRect& workArea, const QSize& size) {
    // Integer division truncates toward zero, also for a window wider than the work area.
    const int left = workArea.left() + (workArea.width() - size.width()) / 2;
    const int top = workArea.top() + (workArea.height() - size.height()) / 2;
    return {std::max(left, workArea.left()), std::max(top, workArea.top())};
}

}  // namespace quorvel
