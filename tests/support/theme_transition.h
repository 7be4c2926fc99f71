#pragma once

#include <functional>

#include "ui/shell/active_theme.h"

namespace quorvel {

// Lets Qt run the theme transition `active` shows until it reaches its target, calling `frame`
// after every step; gives up after 5 s. Transitions run on Qt's timers, in real time.
void finishThemeTransition(const ActiveTheme& active, const std::function<void()>& frame = {});

}  // namespace quorvel
