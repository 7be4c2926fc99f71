/*
 * Builds simulated sensors from nothing but their identifiers. demoDeviceFor() encodes kind and
 * index into an id, and specFor() decodes that id into the parameters connect() hands to a new
 * DemoLink. The two must therefore agree on the id format. No spec is stored between calls, so the
 * same id gives the same sensor each time.
 */
#include "data/transport/demo_transport.h"

#include <charconv>
#include <regex>
#include <string>

#include "base/delay.h"
#include "data/transport/demo_link.h"
#include "data/transport/sensor_transport_exception.h"

namespace quorvel {

namespace {

// The remainder of a division that is never negative, so index 0 still picks a valid variant.
int nonNegativeRemainder(int value, int divisor) {
    // A C++ remainder takes the dividend's sign: -1 % 4 is -1, and adding 4 gives 3. The outer %
    // brings sums of 4 or more back into range.
    return ((value % divisor) + divisor) % divisor;
}

// Indices come from the identifier's digits, so they are never negative.
std::string padded(int index) {
    std::string digits = std::to_string(index);
    // The guard keeps the unsigned subtraction from wrapping: 7 becomes "0007", 12345 stays whole.
    if (digits.size() < 4) {
        digits.insert(0, 4 - digits.size(), '0');
    }
    return digits;
}

}  // namespace

DiscoveredSensor DemoTransport::demoDeviceFor(ChannelKind kind, int index) {
    const int n = index < 1 ? 1 : index;
    const bool voltage = kind == ChannelKind::voltage;
    // Index 3 gives "demo-voltage-3" at -46 - 12 = -58 dBm; the strength repeats every four
    // indices.
    return DiscoveredSensor{
        std::string("demo-") + (voltage ? "voltage" : "current") + "-" + std::to_string(n),
        voltage ? "PZ-Voltage" : "PZ-Current",
        -46 - 6 * nonNegativeRemainder(n - 1, 4),
    };
}

DemoSpec DemoTransport::specFor(std::string_view id) {
    // Both "pz-" and the index are optional, so "demo-pz-current" is accepted as index 1.
    static const std::regex pattern("^demo-(?:pz-)?(voltage|current)(?:-(\\d+))?$");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(id.begin(), id.end(), match, pattern)) {
        throw SensorTransportException("未知的演示设备");
    }
    int index = 1;
    if (match[2].matched) {
        const auto digits =
            std::string_view(&*match[2].first, static_cast<std::size_t>(match[2].length()));
        int parsed = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        // Digits too large for an int leave the index at 1 instead of failing.
        if (error == std::errc() && end == digits.data() + digits.size()) {
            index = parsed;
        }
    }
    const int variant = index - 1;
    DemoSpec spec;
    spec.index = index;
    spec.rawMin = 0;
    spec.decimals = 2;
    if (match[1] == "voltage") {
        spec.model = "PZ-Voltage";
        spec.name = "电压表";
        spec.serialNumber = "PZ-V-" + padded(index);
        spec.deviceClassId = 1;
        spec.kind = ChannelKind::voltage;
        spec.unit = MeasurementUnit::volt;
        spec.channelName = "电压";
        spec.rawMax = 4000;
        // Index 3 is variant 2: 9.0 + 4.8 = 13.8 V with amplitude 1.9 V. The cycles of 4 and 3
        // repeat together every 12 indices.
        spec.baseValue = 9.0 + 2.4 * nonNegativeRemainder(variant, 4);
        spec.amplitude = 1.4 + 0.25 * nonNegativeRemainder(variant, 3);
        spec.noise = 0.04;
    } else {
        spec.model = "PZ-Current";
        spec.name = "电流表";
        spec.serialNumber = "PZ-A-" + padded(index);
        spec.deviceClassId = 2;
        spec.kind = ChannelKind::current;
        spec.unit = MeasurementUnit::ampere;
        spec.channelName = "电流";
        spec.rawMax = 400;
        spec.baseValue = 0.55 + 0.28 * nonNegativeRemainder(variant, 3);
        spec.amplitude = 0.2;
        spec.noise = 0.006;
    }
    return spec;
}

Task<std::shared_ptr<SensorLink>> DemoTransport::connect(DiscoveredSensor sensor) {
    const DemoSpec spec = specFor(sensor.id);
    co_await delay(loop_, connectDelay);
    co_return std::make_shared<DemoLink>(loop_, spec);
}

}  // namespace quorvel
