/*
 * Puts a sensor controller into one situation after another and checks the status that
 * sensorStatus derives from it. The first test goes through a table in which each case builds its
 * own Device, runs its steps and reads the status once, so nothing carries over between cases. The
 * second test follows the choice of the shown channel as more becomes known about the sensor's
 * channels.
 */
#include "data/sensor_status.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "base/manual_event_loop.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/message_type.h"
#include "tests/support/scripted_sensor.h"
#include "tests/support/voltmeter_info.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::voltageChannel;
using testing::voltmeter;
using Kind = SensorStatusKind;

// A controller whose device is played by the test, on a clock of its own.
struct Device {
    // Leaves a request unanswered until it times out.
    void timeOut(Task<void> request) {
        // The advance has to outlast the request's timeout, which the next line checks. A failed
        // ASSERT leaves only this helper, so the calling test still goes on to its own checks.
        loop.advance(3s);
        ASSERT_TRUE(request.isDone());
    }

    // The sensor is built on the loop, so the loop comes first: members are constructed in this
    // order and destroyed in reverse.
    ManualEventLoop loop;
    ScriptedSensor sensor{loop, DiscoveredSensor{"AA:BB", "PZ-V", -50}};
};

// The two kinds differ in one row, the failed start-up: the plain kind stays disconnected and the
// detailed kind asks for attention. A failure while connected shows in both.
TEST(SensorStatusTest, AFailureCountsWhileConnectedOrInDetailForAFailedStartUp) {
    const DeviceInfo info = voltmeter({voltageChannel(0)});
    struct Case {
        const char* name;
        std::function<void(Device&)> steps;
        Kind kind;
        Kind detailedKind;
        bool connecting;
        bool connected;
        bool streaming;
    };
    const std::vector<Case> cases{
        {"starting up", [](Device&) {}, Kind::disconnected, Kind::disconnected, true, false, false},
        {"streaming", [&](Device& d) { d.sensor.start(info, true); }, Kind::streaming,
         Kind::streaming, false, true, true},
        {"paused", [&](Device& d) { d.sensor.start(info, false); }, Kind::connected,
         Kind::connected, false, true, false},
        {"a request failed while streaming",
         [&](Device& d) {
             // Streaming has to be running first. The row then shows that a failed request
             // outranks it in the kind while the streaming flag stays true.
             d.sensor.start(info, true);
             d.timeOut(d.sensor.controller()->identify());
         },
         Kind::needsAttention, Kind::needsAttention, false, true, true},
        {"the start-up failed", [](Device& d) { d.timeOut(d.sensor.controller()->initialize()); },
         Kind::disconnected, Kind::needsAttention, false, false, false},
        // The device's last stream report said on, and the controller keeps it.
        {"the link dropped while streaming",
         [&](Device& d) {
             d.sensor.start(info, true);
             d.sensor.reportConnection(false);
         },
         Kind::disconnected, Kind::disconnected, false, false, false},
        {"the link dropped while paused",
         [&](Device& d) {
             d.sensor.start(info, false);
             d.sensor.reportConnection(false);
         },
         Kind::disconnected, Kind::disconnected, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device device;
        c.steps(device);
        const SensorStatus status = sensorStatus(*device.sensor.controller());
        EXPECT_EQ(status.kind, c.kind);
        EXPECT_EQ(status.detailedKind, c.detailedKind);
        EXPECT_EQ(status.connecting, c.connecting);
        EXPECT_EQ(status.connected, c.connected);
        EXPECT_EQ(status.streaming, c.streaming);
    }
}

TEST(SensorStatusTest, TheShownChannelIsThePrimaryReadingsElseTheFirstDescribedElseNone) {
    Device undescribed;
    EXPECT_EQ(sensorStatus(*undescribed.sensor.controller()).reading, nullptr);
    EXPECT_EQ(sensorStatus(*undescribed.sensor.controller()).channel, nullptr);

    Device described;
    // The primary channel is described second, so taking the first one would give channel 1
    // instead of 2.
    described.sensor.start(
        voltmeter({voltageChannel(1), voltageChannel(2, ChannelDescriptor::flagPrimary)}), true);
    const SensorStatus status = sensorStatus(*described.sensor.controller());
    ASSERT_NE(status.reading, nullptr);
    EXPECT_EQ(status.reading->descriptor().channel, 2);
    // Compares addresses: the channel is the reading's own descriptor, not an equal copy.
    EXPECT_EQ(status.channel, &status.reading->descriptor());

    // A controller built over a session that already knows its channels has no readings for
    // them until the next description.
    Device late;
    // The session gets its description before the controller below exists, so that controller
    // never sees it arrive.
    startWithoutWaiting(late.sensor.session()->initialize());
    late.sensor.reply(MessageType::info,
                      InfoMessage::encode(voltmeter({voltageChannel(3), voltageChannel(4)})));
    const auto controller = std::make_shared<SensorController>(
        DiscoveredSensor{"AA:CC", "PZ-V", std::nullopt}, late.sensor.session());
    const SensorStatus early = sensorStatus(*controller);
    EXPECT_EQ(early.reading, nullptr);
    ASSERT_NE(early.channel, nullptr);
    // Neither channel carries the primary flag, so the first described one, 3, is shown.
    EXPECT_EQ(early.channel->channel, 3);
    // The test made this controller itself, beside the one in the Device, and so disposes of it
    // here.
    controller->dispose();
}

}  // namespace
}  // namespace quorvel
