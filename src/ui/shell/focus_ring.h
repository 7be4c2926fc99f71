#pragma once

class QWidget;

namespace quorvel {

// Whether `widget` shows a focus ring: it has the focus and the keyboard moved it there. Focus
// that a click or the window's activation gave stays unmarked.
[[nodiscard]] bool showsFocusRing(const QWidget& widget);

}  // namespace quorvel
