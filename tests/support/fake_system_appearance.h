#pragma once

#include "host/system_appearance.h"

namespace quorvel {

// The system's appearance as a test sets it: light unless `dark` is set.
struct FakeSystemAppearance final : SystemAppearance {
    [[nodiscard]] bool prefersDark() const override { return dark; }

    bool dark = false;
};

}  // namespace quorvel
