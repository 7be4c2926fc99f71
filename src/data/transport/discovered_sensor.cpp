#include "data/transport/discovered_sensor.h"

#include <string_view>

namespace quorvel {

std::string DiscoveredSensor::displayName() const {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = name.find_first_not_of(whiteSpace);
    if (first == std::string::npos) {
        return unnamedSensorName;
    }
    const auto last = name.find_last_not_of(whiteSpace);
    return name.substr(first, last - first + 1);
}

}  // namespace quorvel
