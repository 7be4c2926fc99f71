#pragma once

namespace quorvel::win32 {

// Whether Windows animates controls and elements inside windows ("Show animations in Windows").
// When it is off the application asks for reduced motion. True when the setting cannot be read.
[[nodiscard]] bool clientAreaAnimationEnabled();

}  // namespace quorvel::win32
