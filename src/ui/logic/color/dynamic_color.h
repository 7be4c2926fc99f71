#pragma once

#include <optional>
#include <string_view>

#include "ui/logic/color/color_role.h"
#include "ui/logic/color/color_utils.h"
#include "ui/logic/color/palette_role.h"
#include "ui/logic/color/tone_delta_pair.h"

namespace quorvel::color {

struct DynamicScheme;

// How one role's colour follows from a scheme: a palette, a preferred tone, and the contrast
// it must keep against its background(s).
struct DynamicColor {
    using ToneOf = double (*)(const DynamicScheme&);
    using RoleOf = ColorRole (*)(const DynamicScheme&);

    ColorRole role;
    std::string_view name;
    PaletteRole palette;
    ToneOf tone;
    // Roles that other roles are drawn on avoid the 50-59 band, where neither black nor white
    // text reads well.
    bool isBackground = false;
    RoleOf background = nullptr;
    // Foregrounds used on two backgrounds (a fixed colour and its dim variant) satisfy both.
    RoleOf secondBackground = nullptr;
    // The WCAG contrast ratio kept against the background at standard contrast.
    double minContrast = 1.0;
    std::optional<ToneDeltaPair> toneDeltaPair = std::nullopt;

    // The tone after the contrast and pairing constraints.
    double resolveTone(const DynamicScheme& scheme) const;
    Argb argb(const DynamicScheme& scheme) const;

    // The tone closest to `backgroundTone` that keeps `ratio`, lighter or darker as the
    // background prefers.
    static double foregroundTone(double backgroundTone, double ratio);
    // Tones below 60 look better with light text on them.
    static bool tonePrefersLightForeground(double tone);
};

}  // namespace quorvel::color
