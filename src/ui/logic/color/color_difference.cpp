/*
 * Measures how far apart two colours look by comparing them in L*a*b*. The lightness, chroma and
 * hue differences are each divided by a weight taken from the pair's means, then joined as a root
 * of squares with a chroma-hue cross term. Angles stay in degrees until a sine or cosine needs
 * them.
 */
#include "ui/logic/color/color_difference.h"

#include <cmath>
#include <numbers>

namespace quorvel::color {
namespace {

double radiansOf(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Hue angle in degrees, [0, 360); 0 for a grey.
double hueAngle(double b, double a) {
    if (a == 0 && b == 0) {
        return 0;
    }
    const double degrees = std::atan2(b, a) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

double seventhPowerShare(double chroma) {
    const double power = std::pow(chroma, 7);
    return std::sqrt(power / (power + std::pow(25.0, 7)));
}

}  // namespace

// Sharma, Wu and Dalal's statement of the formula, with kL = kC = kH = 1.
double labDifference(const Vec3& lab1, const Vec3& lab2) {
    const double meanChroma = (std::hypot(lab1[1], lab1[2]) + std::hypot(lab2[1], lab2[2])) / 2;
    // Runs from 0.5 for greys towards 0 for vivid colours, so a* is stretched only where chroma is
    // low.
    const double g = 0.5 * (1 - seventhPowerShare(meanChroma));
    const double a1 = (1 + g) * lab1[1];
    const double a2 = (1 + g) * lab2[1];
    const double c1 = std::hypot(a1, lab1[2]);
    const double c2 = std::hypot(a2, lab2[2]);
    const double h1 = hueAngle(lab1[2], a1);
    const double h2 = hueAngle(lab2[2], a2);
    const bool grey = c1 * c2 == 0;

    // Takes the short way round the circle: hues 350 and 10 give -340, which becomes 20.
    double hueStep = grey ? 0 : h2 - h1;
    if (hueStep > 180) {
        hueStep -= 360;
    } else if (hueStep < -180) {
        hueStep += 360;
    }
    const double deltaL = lab2[0] - lab1[0];
    const double deltaC = c2 - c1;
    const double deltaH = 2 * std::sqrt(c1 * c2) * std::sin(radiansOf(hueStep / 2));

    const double meanL = (lab1[0] + lab2[0]) / 2;
    const double meanC = (c1 + c2) / 2;
    // A grey has hue 0, so the sum is already the other colour's hue and must not be halved.
    double meanH = h1 + h2;
    if (!grey) {
        if (std::abs(h1 - h2) <= 180) {
            meanH /= 2;
        } else {
            // Hues 350 and 20 sum to 370, so the mean is 5, not the opposite 185.
            meanH = (meanH + (meanH < 360 ? 360 : -360)) / 2;
        }
    }
    const double t =
        1 - 0.17 * std::cos(radiansOf(meanH - 30)) + 0.24 * std::cos(radiansOf(2 * meanH)) +
        0.32 * std::cos(radiansOf(3 * meanH + 6)) - 0.20 * std::cos(radiansOf(4 * meanH - 63));
    // Peaks at a mean hue of 275 and fades quickly on both sides, confining the cross term to
    // blues.
    const double rotation = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rotationTerm = -std::sin(radiansOf(2 * rotation)) * 2 * seventhPowerShare(meanC);
    const double lightnessOffset = (meanL - 50) * (meanL - 50);
    const double sl = 1 + 0.015 * lightnessOffset / std::sqrt(20 + lightnessOffset);
    const double sc = 1 + 0.045 * meanC;
    const double sh = 1 + 0.015 * meanC * t;
    const double l = deltaL / sl;
    const double c = deltaC / sc;
    const double h = deltaH / sh;
    return std::sqrt(l * l + c * c + h * h + rotationTerm * c * h);
}

double colorDifference(Argb first, Argb second) {
    return labDifference(labFromArgb(first), labFromArgb(second));
}

}  // namespace quorvel::color
