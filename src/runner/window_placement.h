#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvel {

// The top-left corner that centres a window of `size` on `workArea` (the screen without its task
// bar). A window larger than the work area starts at the work area's top-left corner, so that its
// title bar stays reachable.
[[nodiscard]] QPoint centredTopLeft(const QRect& workArea, const QSize& size);

}  // namespace quorvel
