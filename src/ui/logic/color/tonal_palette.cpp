#include "ui/logic/color/tonal_palette.h"

#include <array>
#include <cmath>
#include <optional>

#include "ui/logic/color/hct_solver.h"

namespace quorvel::color {
namespace {

// Binary search for the tone closest to 50 at which the hue reaches the requested chroma; if no
// tone does, the tone of the highest chroma. Mid tones have the most chroma on average.
Hct findKeyColor(double hue, double chroma) {
    constexpr int pivotTone = 50;
    // Accept a chroma slightly below the request.
    constexpr double epsilon = 0.01;
    std::array<std::optional<double>, 101> maxChromaByTone{};
    const auto maxChroma = [&](int tone) {
        auto& cached = maxChromaByTone[static_cast<std::size_t>(tone)];
        if (!cached) {
            cached = Hct::from(hue, 200.0, tone).chroma();
        }
        return *cached;
    };
    int lowerTone = 0;
    int upperTone = 100;
    while (lowerTone < upperTone) {
        const int midTone = (lowerTone + upperTone) / 2;
        const bool ascending = maxChroma(midTone) < maxChroma(midTone + 1);
        if (maxChroma(midTone) >= chroma - epsilon) {
            // Both halves may hold an answer: keep the one nearer the pivot.
            if (std::abs(lowerTone - pivotTone) < std::abs(upperTone - pivotTone)) {
                upperTone = midTone;
            } else {
                if (lowerTone == midTone) {
                    return Hct::from(hue, chroma, lowerTone);
                }
                lowerTone = midTone;
            }
        } else if (ascending) {
            lowerTone = midTone + 1;
        } else {
            // The chroma peak may be at the mid tone itself.
            upperTone = midTone;
        }
    }
    return Hct::from(hue, chroma, lowerTone);
}

}  // namespace

TonalPalette::TonalPalette(double hue, double chroma, Hct keyColor)
    : hue_(hue), chroma_(chroma), keyColor_(keyColor) {}

TonalPalette TonalPalette::fromArgb(Argb argb) {
    const Hct hct = Hct::fromArgb(argb);
    return {hct.hue(), hct.chroma(), hct};
}

TonalPalette TonalPalette::fromHueAndChroma(double hue, double chroma) {
    return {hue, chroma, findKeyColor(hue, chroma)};
}

Argb TonalPalette::tone(double tone) const {
    return solveHct(hue_, chroma_, tone);
}

Hct TonalPalette::hct(double tone) const {
    return Hct::fromArgb(this->tone(tone));
}

}  // namespace quorvel::color
