#include "ui/logic/color/hct_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "ui/logic/color/viewing_conditions.h"

namespace quorvel::color {
namespace {

using std::numbers::pi;

// Luminance Y of linear sRGB.
constexpr Vec3 yFromLinearRgb = srgbToXyz[1];

struct SolverTables {
    // Linear sRGB (0-100) to cone responses after discounting the illuminant and scaling by
    // the luminance adaptation, so that only the compressive non-linearity remains.
    Matrix3 scaledDiscountFromLinearRgb;
    Matrix3 linearRgbFromScaledDiscount;
    // Linear values at which an 8-bit sRGB channel rounds to the next integer (i + 0.5).
    std::array<double, 255> criticalPlanes;
};

const SolverTables& tables() {
    static const SolverTables solverTables = [] {
        const ViewingConditions& vc = ViewingConditions::standard();
        SolverTables result{};
        result.scaledDiscountFromLinearRgb = multiply(xyzToCam16Rgb, srgbToXyz);
        for (std::size_t row = 0; row < 3; ++row) {
            for (double& value : result.scaledDiscountFromLinearRgb[row]) {
                value *= vc.rgbD[row] * vc.fl / 100.0;
            }
        }
        result.linearRgbFromScaledDiscount = inverse(result.scaledDiscountFromLinearRgb);
        for (std::size_t i = 0; i < result.criticalPlanes.size(); ++i) {
            result.criticalPlanes[i] = linearized(static_cast<double>(i) + 0.5);
        }
        return result;
    }();
    return solverTables;
}

double sanitizeRadians(double angle) {
    return std::fmod(angle + pi * 8.0, pi * 2.0);
}

double chromaticAdaptation(double component) {
    const double factor = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * factor / (factor + 27.13);
}

double inverseChromaticAdaptation(double adapted) {
    const double magnitude = std::abs(adapted);
    const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

// CAM16 hue in radians of a linear sRGB colour.
double hueOf(const Vec3& linearRgb) {
    const Vec3 scaled = multiply(tables().scaledDiscountFromLinearRgb, linearRgb);
    const double r = chromaticAdaptation(scaled[0]);
    const double g = chromaticAdaptation(scaled[1]);
    const double b = chromaticAdaptation(scaled[2]);
    return std::atan2((r + g - 2.0 * b) / 9.0, (11.0 * r - 12.0 * g + b) / 11.0);
}

bool areInCyclicOrder(double a, double b, double c) {
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

Vec3 lerpPoint(const Vec3& source, double t, const Vec3& target) {
    return {source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
            source[2] + (target[2] - source[2]) * t};
}

// The point on the segment whose `axis` coordinate is `coordinate`.
Vec3 setCoordinate(const Vec3& source, double coordinate, const Vec3& target, std::size_t axis) {
    return lerpPoint(source, (coordinate - source[axis]) / (target[axis] - source[axis]), target);
}

// The plane of luminance y cuts the 12 edges of the linear RGB cube; vertex n is its
// intersection with edge n, if the edge reaches that luminance. Edges 0-3 run along red, 4-7
// along green and 8-11 along blue.
std::optional<Vec3> nthVertex(double y, int n) {
    const double first = n % 4 <= 1 ? 0.0 : 100.0;
    const double second = n % 2 == 0 ? 0.0 : 100.0;
    const auto freeAxis = static_cast<std::size_t>(n / 4);
    Vec3 point{};
    point[(freeAxis + 1) % 3] = first;
    point[(freeAxis + 2) % 3] = second;
    double rest = y;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (axis != freeAxis) {
            rest -= point[axis] * yFromLinearRgb[axis];
        }
    }
    point[freeAxis] = rest / yFromLinearRgb[freeAxis];
    if (point[freeAxis] < 0.0 || point[freeAxis] > 100.0) {
        return std::nullopt;
    }
    return point;
}

// The two vertices of the constant-luminance polygon between which the target hue lies.
std::pair<Vec3, Vec3> bisectToSegment(double y, double targetHue) {
    Vec3 left{};
    Vec3 right{};
    double leftHue = 0.0;
    double rightHue = 0.0;
    bool initialized = false;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const std::optional<Vec3> mid = nthVertex(y, n);
        if (!mid) {
            continue;
        }
        const double midHue = hueOf(*mid);
        if (!initialized) {
            left = right = *mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = *mid;
                rightHue = midHue;
            } else {
                left = *mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

// Narrows the segment to the point of the target hue, stepping across the planes where a
// channel's rounded value changes, so the result is exact after quantization.
Vec3 bisectToLimit(double y, double targetHue) {
    auto [left, right] = bisectToSegment(y, targetHue);
    double leftHue = hueOf(left);
    const auto& planes = tables().criticalPlanes;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis]) {
            continue;
        }
        const double leftEncoded = delinearizedExact(left[axis]);
        const double rightEncoded = delinearizedExact(right[axis]);
        // Planes are indexed by the channel value below them: floor(x - 0.5) or ceil(x - 0.5).
        int leftPlane = 0;
        int rightPlane = 0;
        if (left[axis] < right[axis]) {
            leftPlane = static_cast<int>(std::floor(leftEncoded - 0.5));
            rightPlane = static_cast<int>(std::ceil(rightEncoded - 0.5));
        } else {
            leftPlane = static_cast<int>(std::ceil(leftEncoded - 0.5));
            rightPlane = static_cast<int>(std::floor(rightEncoded - 0.5));
        }
        for (int step = 0; step < 8 && std::abs(rightPlane - leftPlane) > 1; ++step) {
            const int midPlane = static_cast<int>(std::floor((leftPlane + rightPlane) / 2.0));
            const Vec3 mid =
                setCoordinate(left, planes[static_cast<std::size_t>(midPlane)], right, axis);
            const double midHue = hueOf(mid);
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightPlane = midPlane;
            } else {
                left = mid;
                leftHue = midHue;
                leftPlane = midPlane;
            }
        }
    }
    return lerpPoint(left, 0.5, right);
}

// Newton's method on CAM16 lightness J for the colour of this hue and chroma whose luminance
// is y; nothing when that colour is outside the sRGB gamut.
std::optional<Argb> findResultByJ(double hueRadians, double chroma, double y) {
    const ViewingConditions& vc = ViewingConditions::standard();
    const double tInnerCoefficient = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eccentricity = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eccentricity * (50000.0 / 13.0) * vc.nc * vc.nbb;
    const double hueSin = std::sin(hueRadians);
    const double hueCos = std::cos(hueRadians);
    double j = std::sqrt(y) * 11.0;
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoefficient, 1.0 / 0.9);
        const double achromatic = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = achromatic / vc.nbb;
        const double gamma =
            23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hueCos + 108.0 * t * hueSin);
        const double a = gamma * hueCos;
        const double b = gamma * hueSin;
        const Vec3 scaled{
            inverseChromaticAdaptation((460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0),
            inverseChromaticAdaptation((460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0),
            inverseChromaticAdaptation((460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0)};
        const Vec3 linearRgb = multiply(tables().linearRgbFromScaledDiscount, scaled);
        if (linearRgb[0] < 0.0 || linearRgb[1] < 0.0 || linearRgb[2] < 0.0) {
            return std::nullopt;
        }
        const double fnj = yFromLinearRgb[0] * linearRgb[0] + yFromLinearRgb[1] * linearRgb[1] +
                           yFromLinearRgb[2] * linearRgb[2];
        if (fnj <= 0.0) {
            return std::nullopt;
        }
        if (round == 4 || std::abs(fnj - y) < 0.002) {
            if (linearRgb[0] > 100.01 || linearRgb[1] > 100.01 || linearRgb[2] > 100.01) {
                return std::nullopt;
            }
            return argbFromLinearRgb(linearRgb);
        }
        // Y grows roughly with J squared, so 2 * fn(j) / j approximates the derivative.
        j -= (fnj - y) * j / (2.0 * fnj);
    }
    return std::nullopt;
}

}  // namespace

Argb solveHct(double hue, double chroma, double tone) {
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) {
        return argbFromLstar(tone);
    }
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * pi;
    const double y = yFromLstar(tone);
    if (const std::optional<Argb> exact = findResultByJ(hueRadians, chroma, y)) {
        return *exact;
    }
    return argbFromLinearRgb(bisectToLimit(y, hueRadians));
}

}  // namespace quorvel::color
