#include "data/transport/discovered_sensor.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(DiscoveredSensor, DisplayNameTrimsBlanksAndNamesTheUnnamed) {
    const struct {
        const char* name;
        const char* displayName;
    } cases[] = {
        {"PZ-Voltage", "PZ-Voltage"},
        {"  电压表 \t", "电压表"},
        {"   ", "未命名传感器"},
        {"", "未命名传感器"},
        {"a b", "a b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((DiscoveredSensor{"id", c.name, std::nullopt}.displayName()), c.displayName)
            << "name '" << c.name << "'";
    }
}

}  // namespace
}  // namespace quorvel
