/*
 * Turns a role's declared tone into the tone that is drawn. resolveTone solves a paired role
 * together with its partner, returns the preferred tone of a role without a background, and checks
 * other roles against their background. The background's tone comes from the scheme, which calls
 * resolveTone again, so background references must not form a cycle. argb then reads the role's
 * palette at the resolved tone.
 */
#include "ui/logic/color/dynamic_color.h"

#include <algorithm>
#include <cmath>

#include "ui/logic/color/contrast.h"
#include "ui/logic/color/dynamic_scheme.h"
#include "ui/logic/color/material_dynamic_colors.h"

namespace quorvel::color {
namespace {

// The tone a role takes on its own against a background: its preferred tone unless that is
// too close to the background.
double contrastingTone(const DynamicColor& color, const DynamicScheme& scheme,
                       double backgroundTone) {
    const double preferred = color.tone(scheme);
    if (contrastRatioOfTones(backgroundTone, preferred) >= color.minContrast) {
        return preferred;
    }
    return DynamicColor::foregroundTone(backgroundTone, color.minContrast);
}

double resolvePairTone(const DynamicColor& color, const ToneDeltaPair& pair,
                       const DynamicScheme& scheme) {
    // With polarity lighter, roleA is nearer in a light scheme and roleB in a dark one; darker is
    // the reverse.
    const bool aIsNearer = pair.polarity == TonePolarity::nearer ||
                           (pair.polarity == TonePolarity::lighter && !scheme.isDark) ||
                           (pair.polarity == TonePolarity::darker && scheme.isDark);
    const DynamicColor& nearer = dynamicColor(aIsNearer ? pair.roleA : pair.roleB);
    const DynamicColor& farther = dynamicColor(aIsNearer ? pair.roleB : pair.roleA);
    // Away from the background: lighter in a dark scheme, darker in a light one.
    const double direction = scheme.isDark ? 1.0 : -1.0;
    const double backgroundTone = scheme.tone(color.background(scheme));

    // Both start from their own contrast against this one background. Asking the scheme for the
    // partner's tone instead would re-enter this function without end.
    double nearerTone = contrastingTone(nearer, scheme, backgroundTone);
    double fartherTone = contrastingTone(farther, scheme, backgroundTone);
    // The signed gap is negative when the farther tone lies on the wrong side, so that case is
    // corrected too.
    if ((fartherTone - nearerTone) * direction < pair.delta) {
        // Push the farther one out; if the end of the range stops it, pull the nearer one in.
        fartherTone = std::clamp(nearerTone + pair.delta * direction, 0.0, 100.0);
        // In a dark scheme with delta 10 and nearer tone 95, the farther one stops at 100 and the
        // nearer one drops to 90.
        if ((fartherTone - nearerTone) * direction < pair.delta) {
            nearerTone = std::clamp(fartherTone - pair.delta * direction, 0.0, 100.0);
        }
    }

    const auto inAwkwardBand = [](double tone) { return tone >= 50.0 && tone < 60.0; };
    const auto moveBothOut = [&] {
        if (direction > 0.0) {
            nearerTone = 60.0;
            fartherTone = std::max(fartherTone, nearerTone + pair.delta * direction);
        } else {
            nearerTone = 49.0;
            fartherTone = std::min(fartherTone, nearerTone + pair.delta * direction);
        }
    };
    // A light scheme with delta 10 and nearer tone 55 gives 49 and at most 39; a dark one gives 60
    // and at least 70.
    if (inAwkwardBand(nearerTone)) {
        moveBothOut();
    } else if (inAwkwardBand(fartherTone)) {
        if (pair.stayTogether) {
            moveBothOut();
        } else {
            fartherTone = direction > 0.0 ? 60.0 : 49.0;
        }
    }
    // Each member solves the whole pair and keeps its own half, so both entries need the same pair
    // and background to agree.
    return color.role == nearer.role ? nearerTone : fartherTone;
}

// A tone that keeps `ratio` against both backgrounds, preferring light when either
// background asks for light text.
double dualBackgroundTone(double answer, double ratio, double toneA, double toneB) {
    const double upper = std::max(toneA, toneB);
    const double lower = std::min(toneA, toneB);
    if (contrastRatioOfTones(upper, answer) >= ratio &&
        contrastRatioOfTones(lower, answer) >= ratio) {
        return answer;
    }
    // A tone lighter than the upper background or darker than the lower one clears the other
    // background as well.
    const std::optional<double> light = lighterTone(upper, ratio);
    const std::optional<double> dark = darkerTone(lower, ratio);
    if (DynamicColor::tonePrefersLightForeground(toneA) ||
        DynamicColor::tonePrefersLightForeground(toneB)) {
        return light.value_or(100.0);
    }
    // Neither background prefers light here. A single reachable side wins; if both are reachable
    // dark is taken, and if neither is, black.
    if (light.has_value() != dark.has_value()) {
        return light ? *light : *dark;
    }
    return dark.value_or(0.0);
}

}  // namespace

double DynamicColor::resolveTone(const DynamicScheme& scheme) const {
    if (toneDeltaPair) {
        return resolvePairTone(*this, *toneDeltaPair, scheme);
    }
    if (background == nullptr) {
        return tone(scheme);
    }
    const double backgroundTone = scheme.tone(background(scheme));
    double answer = contrastingTone(*this, scheme, backgroundTone);
    // A tone of 55 becomes 49 if that keeps the ratio, otherwise 60.
    if (isBackground && answer >= 50.0 && answer < 60.0) {
        answer = contrastRatioOfTones(49.0, backgroundTone) >= minContrast ? 49.0 : 60.0;
    }
    if (secondBackground != nullptr) {
        return dualBackgroundTone(answer, minContrast, backgroundTone,
                                  scheme.tone(secondBackground(scheme)));
    }
    return answer;
}

Argb DynamicColor::argb(const DynamicScheme& scheme) const {
    return scheme.palette(palette).tone(resolveTone(scheme));
}

// Against tone 90 at ratio 4.5, white reaches only about 1.3 while a tone near 43 reaches 4.5, so
// the darker one is returned.
double DynamicColor::foregroundTone(double backgroundTone, double ratio) {
    const double lighter = lighterToneOrWhite(backgroundTone, ratio);
    const double darker = darkerToneOrBlack(backgroundTone, ratio);
    const double lighterRatio = contrastRatioOfTones(lighter, backgroundTone);
    const double darkerRatio = contrastRatioOfTones(darker, backgroundTone);
    if (tonePrefersLightForeground(backgroundTone)) {
        // When neither reaches the ratio and they are about equal, stay with light.
        const bool negligibleDifference = std::abs(lighterRatio - darkerRatio) < 0.1 &&
                                          lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference
                   ? lighter
                   : darker;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

// Rounding puts the limit at 59.5: 59.4 still prefers light, 59.5 does not.
bool DynamicColor::tonePrefersLightForeground(double tone) {
    return std::round(tone) < 60.0;
}

}  // namespace quorvel::color
