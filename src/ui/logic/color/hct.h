#pragma once

#include "ui/logic/color/color_utils.h"

namespace quorvel::color {

// A colour as hue and chroma of CAM16 and tone (L*): the colour system's perceptual space.
// Always an sRGB colour; `from` finds the nearest one.
class Hct {
public:
    static Hct fromArgb(Argb argb);
    // The in-gamut colour with this hue and tone whose chroma is closest to the one asked for.
    static Hct from(double hue, double chroma, double tone);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    double tone() const { return tone_; }
    Argb argb() const { return argb_; }

private:
    Hct(Argb argb, double hue, double chroma, double tone);

    Argb argb_;
    double hue_;
    double chroma_;
    double tone_;
};

}  // namespace quorvel::color
