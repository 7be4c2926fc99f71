#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

// `system` follows the operating system's light or dark setting.
enum class ThemeMode { system, light, dark };

// "system", "light" or "dark": also the stored form.
[[nodiscard]] std::string_view themeModeName(ThemeMode mode);

// The mode whose name equals `name` exactly, or nothing.
[[nodiscard]] std::optional<ThemeMode> themeModeNamed(std::string_view name);

}  // namespace quorvel
