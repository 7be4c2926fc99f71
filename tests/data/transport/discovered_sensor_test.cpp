/*
 * Checks that a sensor's display name drops blanks at both ends, keeps those inside, and falls
 * back to a fixed text when nothing is left.
 */
#include "data/transport/discovered_sensor.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// U+00A0 and U+00E0 both end in the byte 0xA0 in UTF-8, so trimming must compare whole characters:
// cutting single bytes would damage the last case.
TEST(DiscoveredSensor, DisplayNameTrimsUnicodeBlanksAndNamesTheUnnamed) {
    const struct {
        const char* name;
        const char* displayName;
    } cases[] = {
        {"PZ-Voltage", "PZ-Voltage"},
        {"  电压表 \t", "电压表"},
        {"   ", "未命名传感器"},
        {"", "未命名传感器"},
        {"a b", "a b"},
        {"\u3000\u3000", "未命名传感器"},
        {"\u00A0", "未命名传感器"},
        {" \u3000\u00A0\t\u2003", "未命名传感器"},
        {"\u3000电压表\u00A0", "电压表"},
        {"电压\u3000表", "电压\u3000表"},
        {"\u00E0", "\u00E0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((DiscoveredSensor{"id", c.name, std::nullopt}.displayName()), c.displayName)
            << "name '" << c.name << "'";
    }
}

}  // namespace
}  // namespace quorvel
