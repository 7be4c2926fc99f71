/*
 * Exercises a SensorController over a SensorSession, with the link scripted and time moved by
 * hand. A test issues a command, which leaves a request waiting on the link, then answers it or
 * lets virtual time pass until it fails. Frames can also be pushed unasked through the link's
 * control and measurement paths. Answers and frames take effect as the loop runs, so the checks on
 * them follow a runUntilIdle or an advance.
 */
#include "data/sensor_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/protocol_error.h"
#include "tests/support/scripted_link.h"
#include "tests/support/voltmeter_info.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::frameBytes;
using testing::ScriptedLink;
using testing::singleFrame;
using testing::voltageChannel;
using testing::voltmeter;
using Bytes = std::vector<std::uint8_t>;
using State = SensorConnectionState;

Bytes streamAnswer(bool streaming) {
    return CommandCodec::encodeStreamState({.streaming = streaming, .rateHz = 10});
}

// Builds a measurement from the raw integer the device would send. On the voltage channels used
// here it counts hundredths, so 1234 reads as 12.34.
Bytes measurementOn(std::uint8_t channel, std::int32_t raw) {
    return frameBytes(MessageType::measurement, singleFrame, 0,
                      MeasurementCodec::encode({.channel = channel, .raw = raw}));
}

// Member order matters: later members are built from earlier ones, and destruction runs backwards,
// so the subscription goes before the controller and before the counter its callback writes to.
class SensorControllerTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    std::shared_ptr<ScriptedLink> link = std::make_shared<ScriptedLink>();
    std::shared_ptr<SensorSession> session = std::make_shared<SensorSession>(loop, link);
    std::shared_ptr<SensorController> controller =
        std::make_shared<SensorController>(DiscoveredSensor{"AA:BB", "PZ-Voltage", -50}, session);
    int notifications = 0;
    Subscription listening = controller->addListener([this] { ++notifications; });

    void TearDown() override {
        // Disposing first and then draining the loop lets work still queued run while the
        // fixture's members exist.
        controller->dispose();
        loop.runUntilIdle();
    }

    // Answers the request sent last, so the command has to be issued first. Draining the loop then
    // carries the waiting task on, up to its next request if it has one.
    void reply(std::uint8_t type, Bytes payload) {
        link->answerLast(type, std::move(payload));
        loop.runUntilIdle();
    }

    // Brings the controller up through a successful start-up with the given description.
    void start(const DeviceInfo& info, bool streaming = true) {
        // Start-up makes two requests, and the stream request waits for the INFO answer, so the
        // replies must keep this order. With streaming false the controller settles in connected
        // instead of streaming.
        startWithoutWaiting(controller->initialize());
        reply(MessageType::info, InfoMessage::encode(info));
        reply(MessageType::setStream, streamAnswer(streaming));
    }

    std::string lastError() const { return controller->lastError().value_or(""); }
};

TEST_F(SensorControllerTest, StartUpEndsStreamingWithOneReadingPerChannel) {
    EXPECT_EQ(controller->state(), State::connecting);
    // No description has arrived yet, so a generic name stands in until the INFO answer brings the
    // instrument's own.
    EXPECT_EQ(controller->displayName(), "数字传感器");

    start(voltmeter({voltageChannel(1), voltageChannel(2)}));

    EXPECT_EQ(controller->state(), State::streaming);
    EXPECT_EQ(controller->displayName(), "电压表");
    ASSERT_EQ(controller->readings().size(), 2U);
    EXPECT_FALSE(controller->lastError());
    EXPECT_GT(notifications, 0);
}

TEST_F(SensorControllerTest, AFailedStartUpEndsInErrorWithTheFailureText) {
    auto initialized = controller->initialize();
    // No reply is given, so the INFO request times out within these 3 s of virtual time. The task
    // still finishes, with the failure left in the controller's state and error text.
    loop.advance(3s);
    EXPECT_TRUE(initialized.isDone());
    EXPECT_EQ(controller->state(), State::error);
    EXPECT_EQ(lastError(), "设备响应超时：等待 INFO 应答超时");
}

TEST_F(SensorControllerTest, TheStateFollowsTheDevicesAnswerNotTheCommand) {
    start(voltmeter({voltageChannel(0)}));

    // Both commands get the opposite of what they asked for, so a state taken from the command
    // instead of the reply would fail here.
    startWithoutWaiting(controller->startStream());
    reply(MessageType::setStream, streamAnswer(false));
    EXPECT_EQ(controller->state(), State::connected) << "start answered with streaming off";

    startWithoutWaiting(controller->stopStream());
    reply(MessageType::setStream, streamAnswer(true));
    EXPECT_EQ(controller->state(), State::streaming) << "stop answered with streaming on";
}

TEST_F(SensorControllerTest, MeasurementsUpdateTheirChannelAndUnknownChannelsAreIgnored) {
    start(voltmeter({voltageChannel(1)}), false);
    EXPECT_EQ(controller->state(), State::connected);

    const int before = notifications;
    link->receiveMeasurement(measurementOn(7, 100));
    loop.runUntilIdle();
    EXPECT_EQ(notifications, before) << "channel 7 is not described";

    link->receiveMeasurement(measurementOn(1, 1234));
    loop.runUntilIdle();
    EXPECT_EQ(controller->primaryReading()->value(), 12.34);
    EXPECT_TRUE(controller->lastUpdated());
    // A measurement on a described channel is enough to move the state from connected to
    // streaming, although the last stream answer said off.
    EXPECT_EQ(controller->state(), State::streaming);
}

TEST_F(SensorControllerTest, NewDescriptionsAddAndDropReadingsAndKeepTheRest) {
    start(voltmeter({voltageChannel(1), voltageChannel(2)}));
    link->receiveMeasurement(measurementOn(1, 500));
    loop.runUntilIdle();

    // This description comes unasked, as a control frame. Channel 1 is in both descriptions and
    // keeps its value, raw 500 or 5.0; channel 2 goes, and channel 3 is new and has no update
    // time.
    link->receiveControl(
        frameBytes(MessageType::info, singleFrame, 0,
                   InfoMessage::encode(voltmeter({voltageChannel(1), voltageChannel(3)}))));
    loop.runUntilIdle();

    const auto readings = controller->readings();
    ASSERT_EQ(readings.size(), 2U);
    EXPECT_EQ(readings[0]->descriptor().channel, 1);
    EXPECT_EQ(readings[0]->value(), 5.0);
    EXPECT_EQ(readings[1]->descriptor().channel, 3);
    EXPECT_FALSE(readings[1]->updatedAt());
}

TEST_F(SensorControllerTest, ThePrimaryReadingIsTheFlaggedChannelElseTheLowest) {
    const auto describe = [this](std::vector<ChannelDescriptor> channels) {
        link->receiveControl(frameBytes(MessageType::info, singleFrame, 0,
                                        InfoMessage::encode(voltmeter(std::move(channels)))));
        loop.runUntilIdle();
    };
    // Channel 2 is described first, so choosing by order of description would give the wrong
    // reading.
    start(voltmeter({voltageChannel(2), voltageChannel(1)}));
    EXPECT_EQ(controller->primaryReading()->descriptor().channel, 1);

    // A reading keeps the descriptor it was created with, so the channels go and come back.
    describe({});
    EXPECT_EQ(controller->primaryReading(), nullptr);
    // The flag wins over the lower number: with 0x10 on channel 2, channel 1 is passed over.
    describe({voltageChannel(2, 0x10), voltageChannel(1)});
    EXPECT_EQ(controller->primaryReading()->descriptor().channel, 2);
}

TEST_F(SensorControllerTest, AnAliasFollowsTheNameAndOnlyAChangeNotifies) {
    start(voltmeter({}));
    const int before = notifications;
    controller->setAlias(3);
    controller->setAlias(3);
    EXPECT_EQ(controller->displayName(), "电压表 3");
    EXPECT_EQ(notifications, before + 1);
}

TEST_F(SensorControllerTest, ZeroReportsEachStatusAndClearsHistoryOnSuccess) {
    start(voltmeter({voltageChannel(0, 0x14)}));
    link->receiveMeasurement(measurementOn(0, 250));
    loop.runUntilIdle();

    // Statuses 1 to 4 have texts of their own, while 7 gets a general one. Success comes last
    // because it clears the trend, which the failed cases before it must still find filled.
    const struct {
        std::uint8_t status;
        const char* lastError;
    } cases[] = {
        {1, "校零失败：设备忙，请稍后重试"}, {2, "校零失败：读数不稳定，请等待稳定后重试"},
        {3, "校零失败：该通道不支持校零"},   {4, "校零失败：超出可校零范围"},
        {7, "校零失败：校零失败"},           {0, ""},
    };
    for (const auto& c : cases) {
        auto zeroed = controller->zero(0);
        reply(MessageType::zero, CommandCodec::encodeZeroResult(0, {.status = c.status}));
        ASSERT_TRUE(zeroed.isDone());
        EXPECT_EQ(zeroed.result().status, c.status);
        EXPECT_EQ(lastError(), c.lastError) << "status " << int{c.status};
        EXPECT_EQ(controller->primaryReading()->trend().empty(), c.status == 0);
    }
    EXPECT_TRUE(controller->primaryReading()->history().empty());
    // Only the history goes; the current value, raw 250 or 2.5, outlives a successful zero.
    EXPECT_EQ(controller->primaryReading()->value(), 2.5);
}

TEST_F(SensorControllerTest, AZeroThatTimesOutRecordsTheFailureAndPassesItOn) {
    start(voltmeter({voltageChannel(0, 0x14)}));
    auto zeroed = controller->zero(0);
    loop.advance(3s);
    EXPECT_EQ(lastError(), "设备响应超时：等待 ZERO 应答超时");
    // A timeout shows up twice, as the controller's error text and as an exception from the task,
    // so a caller that reads the result has to handle the throw.
    EXPECT_THROW(zeroed.result(), ProtocolException);
}

TEST_F(SensorControllerTest, AFailureStaysUntilSomethingClearsIt) {
    start(voltmeter({voltageChannel(0)}));
    startWithoutWaiting(controller->identify());
    // The refusal names its request by type and sequence number, so the number is read after
    // identify has sent that request.
    link->receiveControl(
        frameBytes(MessageType::nack, singleFrame, 0,
                   CommandCodec::encodeNack({.errorCode = code(ProtocolError::unknownType),
                                             .messageType = MessageType::identify,
                                             .seq = link->lastRequestSeq()})));
    loop.runUntilIdle();
    EXPECT_EQ(lastError(), "未知消息类型：设备无法处理 IDENTIFY");

    // A stop that succeeds leaves the earlier error in place; the start below, answered with
    // streaming on, clears it.
    startWithoutWaiting(controller->stopStream());
    reply(MessageType::setStream, streamAnswer(false));
    EXPECT_EQ(lastError(), "未知消息类型：设备无法处理 IDENTIFY");

    startWithoutWaiting(controller->startStream());
    reply(MessageType::setStream, streamAnswer(true));
    EXPECT_FALSE(controller->lastError());
}

TEST_F(SensorControllerTest, DisconnectionAndReconnectionMoveTheState) {
    // A failed start-up comes first, so the disconnection has to replace both the error state and
    // the timeout text.
    auto initialized = controller->initialize();
    loop.advance(3s);
    ASSERT_EQ(controller->state(), State::error);

    link->reportConnection(false);
    loop.runUntilIdle();
    EXPECT_EQ(controller->state(), State::disconnected);
    EXPECT_EQ(lastError(), "传感器连接已断开");

    link->reportConnection(true);
    loop.runUntilIdle();
    EXPECT_EQ(controller->state(), State::connected);
}

TEST_F(SensorControllerTest, DisposeStopsNotificationsAndDisposesTheSessionOnce) {
    start(voltmeter({voltageChannel(0)}));
    controller->dispose();
    // The second call must change nothing: the link still counts one disposal.
    controller->dispose();
    const int before = notifications;
    link->reportConnection(false);
    loop.runUntilIdle();
    EXPECT_EQ(notifications, before);
    EXPECT_TRUE(session->isDisposed());
    EXPECT_EQ(link->disposeCalls(), 1);
}

}  // namespace
}  // namespace quorvel
