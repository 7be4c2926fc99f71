#pragma once

#include <QIcon>

namespace quorvel {

// The application icon in every size rendered from the logo, for the window and the tray.
[[nodiscard]] QIcon appIcon();

}  // namespace quorvel
