#pragma once

#include "ui/logic/color/hct.h"

namespace quorvel::color {

// Dark yellow-greens (the colour of bile and mud) are widely disliked; lightening them to tone
// 70 makes them acceptable.
bool isDisliked(const Hct& hct);
// The colour itself, or the same hue and chroma at tone 70 if it is disliked.
Hct fixIfDisliked(const Hct& hct);

}  // namespace quorvel::color
