#pragma once

#include <string>

namespace quorvel {

// `value` with exactly `decimals` digits after a full stop (none and no full stop for 0; a
// negative count counts as 0), no exponent and no grouping. Rounds to nearest, halves away from
// zero, working on the shortest decimal text that reads back as `value`: 2.675 is stored as
// 2.67499999..., yet it was meant as 2.675 and gives 2.68. A negative value keeps its minus even
// when it rounds to zero (-0.004 gives "-0.00"); negative zero prints without one. NaN and
// infinities print as "NaN", "Infinity" and "-Infinity".
[[nodiscard]] std::string formatFixedPoint(double value, int decimals);

}  // namespace quorvel
