#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace quorvel {

// The text of the compact snack bar shown over `window`, or an empty text when none is shown.
inline QString shownSnackBarText(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>("compactSnackBarText")) {
        if (label->parentWidget()->isVisible()) {
            return label->text();
        }
    }
    return {};
}

}  // namespace quorvel
