#pragma once

namespace quorvel {

// True when the user asked the operating system for fewer animations; animations then take no
// time. Windows: the "animate controls and elements" setting. Elsewhere there is no common
// setting to read, so animations play.
[[nodiscard]] bool systemPrefersReducedMotion();

}  // namespace quorvel
