#pragma once

namespace quorvel {

// What the operating system says about its appearance, for the theme's "system" mode.
class SystemAppearance {
public:
    SystemAppearance() = default;
    SystemAppearance(const SystemAppearance&) = delete;
    SystemAppearance& operator=(const SystemAppearance&) = delete;
    virtual ~SystemAppearance() = default;

    // True when the system's appearance is dark.
    [[nodiscard]] virtual bool prefersDark() const = 0;
};

}  // namespace quorvel
