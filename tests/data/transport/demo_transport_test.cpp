/*
 * Checks how demo device identifiers become sensor descriptions, how demo devices are numbered,
 * and how long connecting takes. The lookups are static and need no loop; only the connection test
 * builds a transport, on a virtual clock. An unknown identifier is refused with the same exception
 * type by the lookup and by connecting.
 */
#include "data/transport/demo_transport.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/manual_event_loop.h"
#include "data/transport/sensor_transport_exception.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// A missing index counts as 1, and so does one too large for an int. Serial numbers are padded to
// four digits but never cut. The voltage rows fit a base of 9.0 + 2.4 * ((index - 1) mod 4) and an
// amplitude of 1.4 + 0.25 * ((index - 1) mod 3), with index 0 wrapping to the last step: 16.2 and
// 1.9. For index 2 that gives 11.4 and 1.65.
TEST(DemoTransport, IdentifiersParseIntoTheirSpecs) {
    const struct {
        const char* id;
        int index;
        const char* serial;
        double base;
        double amplitude;
    } cases[] = {
        {"demo-voltage", 1, "PZ-V-0001", 9.0, 1.4},
        {"demo-pz-voltage", 1, "PZ-V-0001", 9.0, 1.4},
        {"demo-voltage-2", 2, "PZ-V-0002", 11.4, 1.65},
        {"demo-voltage-4", 4, "PZ-V-0004", 16.2, 1.4},
        {"demo-voltage-0", 0, "PZ-V-0000", 16.2, 1.9},
        {"demo-voltage-12345", 12345, "PZ-V-12345", 9.0, 1.9},
        {"demo-voltage-99999999999", 1, "PZ-V-0001", 9.0, 1.4},
        {"demo-current-3", 3, "PZ-A-0003", 1.11, 0.2},
        {"demo-pz-current-1", 1, "PZ-A-0001", 0.55, 0.2},
    };
    for (const auto& c : cases) {
        const auto spec = DemoTransport::specFor(c.id);
        EXPECT_EQ(spec.index, c.index) << c.id;
        EXPECT_EQ(spec.serialNumber, c.serial) << c.id;
        EXPECT_NEAR(spec.baseValue, c.base, 1e-9) << c.id;
        EXPECT_NEAR(spec.amplitude, c.amplitude, 1e-9) << c.id;
    }
    const auto ammeter = DemoTransport::specFor("demo-current-1");
    EXPECT_EQ(ammeter.model, "PZ-Current");
    EXPECT_EQ(ammeter.name, "电流表");
    EXPECT_EQ(ammeter.rawMax, 400);
    EXPECT_EQ(ammeter.unit, MeasurementUnit::ampere);
    EXPECT_EQ(DemoTransport::specFor("demo-voltage-1").channelName, "电压");
}

// Matching is case-sensitive and covers the whole text, so a trailing space is enough for a
// refusal.
TEST(DemoTransport, UnknownIdentifiersAreRefused) {
    for (const char* id : {"demo-Voltage-1", "demo-voltage-x", "demo-resistance-1", "AA:BB:CC",
                           "demo-voltage-1 ", ""}) {
        // Caught by hand rather than with EXPECT_THROW because the message is checked as well.
        try {
            (void)DemoTransport::specFor(id);
            ADD_FAILURE() << "accepted '" << id << "'";
        } catch (const SensorTransportException& error) {
            EXPECT_STREQ(error.what(), "未知的演示设备");
        }
    }
}

// An index of 0 is raised to 1. The strength falls by 6 per index and repeats after four: 4 gives
// -46 - 18 = -64, and 5 is back at -46.
TEST(DemoTransport, DevicesAreNumberedFromOneWithRepeatingSignalStrengths) {
    const struct {
        ChannelKind kind;
        int index;
        const char* id;
        const char* name;
        int rssi;
    } cases[] = {
        {ChannelKind::voltage, 1, "demo-voltage-1", "PZ-Voltage", -46},
        {ChannelKind::voltage, 0, "demo-voltage-1", "PZ-Voltage", -46},
        {ChannelKind::voltage, 4, "demo-voltage-4", "PZ-Voltage", -64},
        {ChannelKind::current, 5, "demo-current-5", "PZ-Current", -46},
        {ChannelKind::current, 2, "demo-current-2", "PZ-Current", -52},
    };
    for (const auto& c : cases) {
        const auto device = DemoTransport::demoDeviceFor(c.kind, c.index);
        EXPECT_EQ(device.id, c.id);
        EXPECT_EQ(device.name, c.name);
        EXPECT_EQ(device.rssi, c.rssi) << c.id;
    }
}

TEST(DemoTransport, ConnectTakes260MillisecondsAndFailsAtOnceForUnknownDevices) {
    ManualEventLoop loop;
    DemoTransport transport(loop);

    auto connecting = transport.connect(DemoTransport::demoDeviceFor(ChannelKind::current, 2));
    loop.advance(259ms);
    EXPECT_FALSE(connecting.isDone());
    loop.advance(1ms);
    ASSERT_TRUE(connecting.isDone());
    EXPECT_EQ(connecting.result()->maxFramePayload(), 12);

    // The refusal is ready without any advance of the loop, so the 260 ms delay applies only to
    // identifiers that were accepted.
    auto refused = transport.connect(DiscoveredSensor{"AA:BB", "x", std::nullopt});
    EXPECT_TRUE(refused.isDone());
    EXPECT_THROW(refused.result(), SensorTransportException);
}

}  // namespace
}  // namespace quorvel
