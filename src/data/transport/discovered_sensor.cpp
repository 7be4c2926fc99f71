#include "data/transport/discovered_sensor.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvel {

namespace {

// The white space of Unicode in UTF-8: names typed on Chinese keyboards often carry the
// ideographic space U+3000, and firmware pads with the no-break space U+00A0.
constexpr std::array<std::string_view, 25> whiteSpace{
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\x85",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

}  // namespace

std::string DiscoveredSensor::displayName() const {
    std::string_view text = name;
    const auto leading = [&](std::string_view blank) { return text.starts_with(blank); };
    const auto trailing = [&](std::string_view blank) { return text.ends_with(blank); };
    for (auto blank = std::ranges::find_if(whiteSpace, leading); blank != whiteSpace.end();
         blank = std::ranges::find_if(whiteSpace, leading)) {
        text.remove_prefix(blank->size());
    }
    for (auto blank = std::ranges::find_if(whiteSpace, trailing); blank != whiteSpace.end();
         blank = std::ranges::find_if(whiteSpace, trailing)) {
        text.remove_suffix(blank->size());
    }
    return text.empty() ? std::string(unnamedSensorName) : std::string(text);
}

}  // namespace quorvel
