#pragma once

#include <cstddef>
#include <vector>

#include "ui/logic/color/hct.h"

namespace quorvel::color {

// Colour temperature around the hue circle at one colour's chroma and tone, for finding the
// colour that balances it. Building one solves 361 colours; keep it while it is needed.
class TemperatureCache {
public:
    explicit TemperatureCache(const Hct& input);

    // The colour of the same chroma and tone, on the other side of the circle between the
    // coldest and the warmest hue, whose relative temperature mirrors the input's.
    Hct complement() const;

    // Warm colours are positive, cool ones negative: a function of the L*a*b* hue (warmest near
    // 50°) and chroma (Ou, Woodcock and Wright, 2004).
    static double rawTemperature(const Hct& color);

private:
    double relativeTemperature(double temperature) const;

    Hct input_;
    double inputTemperature_;
    // One colour per whole degree of hue, 0 to 360 inclusive, and their temperatures.
    std::vector<Hct> byHue_;
    std::vector<double> temperatures_;
    Hct coldest_;
    double coldestTemperature_;
    Hct warmest_;
    double warmestTemperature_;
};

}  // namespace quorvel::color
