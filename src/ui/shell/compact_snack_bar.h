#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QWidget;

namespace quorvel {

struct AppTexts;

// A text in the interface language, asked for again when the language changes.
using LocalizedText = std::function<QString(const AppTexts&)>;

// Shows a short message floating at the bottom of `window`'s top-level widget for `duration`,
// first removing the one shown, so that quick messages never pile up. It follows the theme and
// the language while it shows. The desktop program gets the message too, to show it outside the
// window while the window is out of sight. `window` must be in the application's window tree.
void showCompactSnackBar(QWidget& window, LocalizedText message,
                         std::chrono::milliseconds duration = std::chrono::seconds(2));

// The same for a text that is the same in every language.
void showCompactSnackBar(QWidget& window, const QString& message,
                         std::chrono::milliseconds duration = std::chrono::seconds(2));

}  // namespace quorvel
