#pragma once

#include "ui/logic/color/color_utils.h"
#include "ui/logic/color/hct.h"

namespace quorvel::color {

// All tones of one hue and chroma; each tone is the nearest sRGB colour to that request.
class TonalPalette {
public:
    // The palette of a colour's hue and chroma, keyed by that colour.
    static TonalPalette fromArgb(Argb argb);
    // The palette of a hue and chroma, keyed by the tone nearest mid-grey that reaches the chroma.
    static TonalPalette fromHueAndChroma(double hue, double chroma);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    // The colour that best represents the palette.
    const Hct& keyColor() const { return keyColor_; }

    Argb tone(double tone) const;
    Hct hct(double tone) const;

private:
    TonalPalette(double hue, double chroma, Hct keyColor);

    double hue_;
    double chroma_;
    Hct keyColor_;
};

}  // namespace quorvel::color
