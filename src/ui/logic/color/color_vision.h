#pragma once

#include <array>

#include "ui/logic/color/color_utils.h"

namespace quorvel::color {

// Typical colour vision and the three dichromacies: without long-wave (protanopia), middle-wave
// (deuteranopia) or short-wave (tritanopia) cones.
enum class ColorVision { typical, protanopia, deuteranopia, tritanopia };

inline constexpr std::array allColorVisions{ColorVision::typical, ColorVision::protanopia,
                                            ColorVision::deuteranopia, ColorVision::tritanopia};

// How `argb` looks to `vision`, after Machado, Oliveira and Fernandes (2009) at full severity.
Argb simulateColorVision(Argb argb, ColorVision vision);

}  // namespace quorvel::color
