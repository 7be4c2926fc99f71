#include "ui/logic/color/color_difference.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/logic/color/color_vision.h"

namespace quorvel::color {
namespace {

// Pairs from Sharma, Wu and Dalal's test data for CIEDE2000: a blue, greys against colours, a
// large step and hue angles on either side of 0°.
TEST(ColorDifference, MatchesThePublishedTestData) {
    struct Case {
        Vec3 first;
        Vec3 second;
        double difference;
    };
    const std::vector<Case> cases = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(labDifference(test.first, test.second), test.difference, 1e-4)
            << test.first[0] << " " << test.first[1] << " " << test.first[2];
        EXPECT_NEAR(labDifference(test.second, test.first), test.difference, 1e-4);
    }
    EXPECT_DOUBLE_EQ(colorDifference(0xFF336699, 0xFF336699), 0);
    EXPECT_NEAR(colorDifference(0xFF000000, 0xFFFFFFFF), 100, 1e-3);
}

TEST(ColorVisionTest, RedAndGreenMergeWithoutTheirConesAndGreysStay) {
    // A traffic light's red and green: plain to typical vision, close for red-green
    // dichromats, still apart without blue cones.
    constexpr Argb red = 0xFFD62728;
    constexpr Argb green = 0xFF2CA02C;
    EXPECT_GT(colorDifference(red, green), 40);
    const auto seenBy = [](ColorVision vision) {
        return colorDifference(simulateColorVision(red, vision),
                               simulateColorVision(green, vision));
    };
    EXPECT_LT(seenBy(ColorVision::protanopia), 30);
    EXPECT_LT(seenBy(ColorVision::deuteranopia), 10);
    EXPECT_GT(seenBy(ColorVision::tritanopia), 40);
    for (const ColorVision vision : allColorVisions) {
        EXPECT_EQ(simulateColorVision(0xFF808080, vision), 0xFF808080U);
        EXPECT_EQ(simulateColorVision(0xFFFFFFFF, vision), 0xFFFFFFFFU);
    }
}

}  // namespace
}  // namespace quorvel::color
