#pragma once

#include "ui/logic/color/color_utils.h"

namespace quorvel::color {

// The CIEDE2000 difference between two colours: about 1 is just noticeable, 10 and more is told
// apart at a glance.
double colorDifference(Argb first, Argb second);
// The same between two L*a*b* colours.
double labDifference(const Vec3& lab1, const Vec3& lab2);

}  // namespace quorvel::color
