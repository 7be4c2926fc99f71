/*
 * Measures an sRGB colour's hue, chroma and tone; from measures the solver's result, so the
 * accessors report what was reached, not what was requested.
 */
#include "ui/logic/color/hct.h"

#include "ui/logic/color/cam16.h"
#include "ui/logic/color/hct_solver.h"

namespace quorvel::color {

Hct::Hct(Argb argb, double hue, double chroma, double tone)
    : argb_(argb), hue_(hue), chroma_(chroma), tone_(tone) {}

Hct Hct::fromArgb(Argb argb) {
    const Cam16 cam = Cam16::fromArgb(argb);
    return {argb, cam.hue, cam.chroma, lstarFromArgb(argb)};
}

Hct Hct::from(double hue, double chroma, double tone) {
    return fromArgb(solveHct(hue, chroma, tone));
}

}  // namespace quorvel::color
