#pragma once

#include <string_view>

#include "ui/logic/color/color_role.h"
#include "ui/logic/color/dynamic_color.h"

namespace quorvel::color {

// The definition of a role. Container roles follow the fidelity variant: they keep the seed's
// tone, so the primary container shows the seed colour itself.
const DynamicColor& dynamicColor(ColorRole role);

// The role's name as the reference library spells it: `primary`, `onPrimaryContainer`, ...
std::string_view roleName(ColorRole role);

}  // namespace quorvel::color
