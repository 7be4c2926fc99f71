/*
 * The keyboard attribute is read from the top-level window, not the widget.
 */
#include "ui/shell/focus_ring.h"

#include <QWidget>

namespace quorvel {

bool showsFocusRing(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace quorvel
