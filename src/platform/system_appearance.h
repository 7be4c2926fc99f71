#pragma once

namespace quorvel {

// True when the operating system's appearance is dark. From Qt 6.5 on this is the platform's
// colour scheme. Qt 6.4 has no such query, so the lightness of the window colour of the platform's
// palette stands in for it, read once, before the application replaces that palette with its
// own: a change of the system setting during the run is then not seen.
[[nodiscard]] bool systemPrefersDarkAppearance();

}  // namespace quorvel
