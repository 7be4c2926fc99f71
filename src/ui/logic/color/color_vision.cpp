/*
 * Simulates a type of colour vision by decoding the channels to linear light, multiplying them by
 * that type's matrix and encoding the product again.
 */
#include "ui/logic/color/color_vision.h"

namespace quorvel::color {
namespace {

// Applied to linear RGB; each row sums to 1, so greys stay grey.
constexpr Matrix3 protanopia{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix3 deuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix3 tritanopia{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

}  // namespace

Argb simulateColorVision(Argb argb, ColorVision vision) {
    const Matrix3* matrix = nullptr;
    switch (vision) {
        case ColorVision::typical:
            // Leaves before the round trip, so the alpha survives here; the other cases return an
            // opaque colour.
            return argb;
        case ColorVision::protanopia:
            matrix = &protanopia;
            break;
        case ColorVision::deuteranopia:
            matrix = &deuteranopia;
            break;
        case ColorVision::tritanopia:
            matrix = &tritanopia;
            break;
    }
    const Vec3 linear{linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))};
    // The product can leave the 0 to 100 range: full green under protanopia gives a red of about
    // 105.3.
    return argbFromLinearRgb(multiply(*matrix, linear));
}

}  // namespace quorvel::color
