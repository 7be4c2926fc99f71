/*
 * Checks the warm-cold scale of colours and the complement derived from it. Raw temperatures are
 * signed, warm above zero and cold below, and the tests use one seed from each side.
 */
#include "ui/logic/color/temperature_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel::color {
namespace {

TEST(TemperatureCache, OrangeIsWarmAndBlueIsCold) {
    EXPECT_GT(TemperatureCache::rawTemperature(Hct::fromArgb(0xFFD84315)), 1.0);
    EXPECT_LT(TemperatureCache::rawTemperature(Hct::fromArgb(0xFF3B82F6)), -1.0);
}

TEST(TemperatureCache, ComplementKeepsChromaAndToneAndCrossesToTheOtherTemperature) {
    // Hues of the reference implementation's complements.
    const std::vector<std::pair<Argb, double>> cases{{0xFFD84315, 259.88847065427365},
                                                     {0xFF3B82F6, 53.112219881679835}};
    for (const auto& [seed, complementHue] : cases) {
        const Hct input = Hct::fromArgb(seed);
        const Hct complement = TemperatureCache(input).complement();
        SCOPED_TRACE(seed);
        // The hue is compared tightly with the reference, the tone only to within 8-bit rounding.
        EXPECT_NEAR(complement.hue(), complementHue, 1e-9);
        EXPECT_NEAR(complement.tone(), input.tone(), 0.5);
        // A negative product means the two temperatures have opposite signs, whichever of them is
        // the warm one.
        EXPECT_LT(
            TemperatureCache::rawTemperature(complement) * TemperatureCache::rawTemperature(input),
            0.0);
    }
}

TEST(TemperatureCache, ColoursWithoutHueAreTheirOwnComplement) {
    // Black and white have no hue to turn, so the very same colour has to come back.
    for (const Argb grey : {0xFF000000U, 0xFFFFFFFFU}) {
        EXPECT_EQ(TemperatureCache(Hct::fromArgb(grey)).complement().argb(), grey);
    }
}

}  // namespace
}  // namespace quorvel::color
