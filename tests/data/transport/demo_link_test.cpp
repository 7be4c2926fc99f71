/*
 * Drives a simulated sensor link on a virtual clock and checks what it sends, when, and in which
 * frames. Requests go in as encoded frames through the link's control write. Answers come back on
 * the control stream and readings on the measurement stream, where the fixture decodes them and
 * stamps them with the loop's elapsed time. Time moves when a test advances the loop, so send
 * times can be compared exactly. Every test starts with a fresh loop and link, and teardown
 * disposes the link while the recorders still exist.
 */
#include "data/transport/demo_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/sensor_session.h"
#include "data/transport/demo_transport.h"
#include "domain/protocol/byte_reader.h"
#include "domain/protocol/frame_exception.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/sensor_frame.h"
#include "tests/support/scripted_link.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::frameBytes;
using Bytes = std::vector<std::uint8_t>;
using Duration = EventLoop::Duration;

// A simulated sensor with everything it sends recorded against the virtual clock.
class DemoLinkTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    std::shared_ptr<DemoLink> link =
        std::make_shared<DemoLink>(loop, DemoTransport::specFor("demo-voltage-2"));

    struct Sent {
        Duration at;
        SensorFrame frame;
    };
    std::vector<Sent> control;
    std::vector<Sent> measurements;
    std::vector<bool> connection;
    // The subscriptions are declared after the loop, the link and the vectors they fill. Members
    // are built in that order and destroyed in reverse, so listening ends before the vectors go
    // away.
    Subscription controlTap = link->controlStream().listen([this](const Bytes& bytes) {
        control.push_back({loop.elapsed(), SensorFrame::decode(bytes)});
    });
    Subscription measurementTap = link->measurementStream().listen([this](const Bytes& bytes) {
        measurements.push_back({loop.elapsed(), SensorFrame::decode(bytes)});
    });
    Subscription connectionTap =
        link->connectionStream().listen([this](const bool& up) { connection.push_back(up); });

    // Lets sends that wait between fragments see the disposal and end.
    void TearDown() override {
        startWithoutWaiting(link->dispose());
        loop.advance(1s);
    }

    // Sends the payload as one complete message: 0x0C holds both the first-fragment bit 0x04 and
    // the last-fragment bit 0x08. Taking the result at once, without advancing the loop, makes a
    // failed write throw in the test that made it.
    void write(std::uint8_t type, std::uint8_t seq, Bytes payload) {
        auto written = link->writeControl(frameBytes(type, 0x0C, seq, std::move(payload)));
        written.result();
    }
};

TEST_F(DemoLinkTest, SubscriptionReportsTheConnectionAndSendsInformation240msLater) {
    startWithoutWaiting(link->subscribe());
    // The second subscription must not report the connection again, hence a single true below.
    startWithoutWaiting(link->subscribe());
    EXPECT_EQ(connection, std::vector<bool>{true});

    // Stopping one millisecond short pins the delay from both sides: nothing at 239 ms, the first
    // fragment at 240 ms.
    loop.advance(239ms);
    EXPECT_TRUE(control.empty());
    loop.advance(1ms);
    ASSERT_FALSE(control.empty());
    EXPECT_EQ(control[0].frame.type(), MessageType::info);
    EXPECT_EQ(control[0].frame.flags(), 0x04) << "unsolicited, first of several fragments";
}

TEST_F(DemoLinkTest, AnswersComeAsTwelveByteFragmentsThreeMillisecondsApart) {
    write(MessageType::info, 9, {});
    ASSERT_EQ(control.size(), 1U) << "the first fragment arrives inside the write";
    loop.advance(1s);

    ASSERT_GT(control.size(), 2U);
    // Fragment i is due at i times 3 ms after the write at time zero, so the third comes at 6 ms.
    // All fragments repeat the request's sequence number and carry bit 0x01, which marks an
    // answer.
    for (std::size_t i = 0; i < control.size(); ++i) {
        const auto& frame = control[i].frame;
        EXPECT_EQ(control[i].at, Duration{3ms} * static_cast<int>(i));
        EXPECT_EQ(frame.seq(), 9);
        EXPECT_EQ(frame.flags() & 0x01, 0x01);
        EXPECT_LE(frame.payload().size(), 12U);
    }
    // The first fragment has 0x01 | 0x04 and the last 0x01 | 0x08, which is how a receiver finds
    // both ends of the message.
    EXPECT_EQ(control.front().frame.flags(), 0x05);
    EXPECT_EQ(control.back().frame.flags(), 0x09);
}

TEST_F(DemoLinkTest, StreamRequestsNormaliseTheRate) {
    // A rate of 0 selects the default of 10 a second, 250 is capped at 100, and 5 passes
    // unchanged. The interval is the same rate in microseconds: 1,000,000 / 10 = 100000.
    const struct {
        std::uint16_t rate;
        std::uint16_t answeredRate;
        std::uint32_t interval;
    } cases[] = {{0, 10, 100000}, {250, 100, 10000}, {5, 5, 200000}};
    for (const auto& c : cases) {
        // Without this the previous case's answer would still be at index 0 and be read again.
        control.clear();
        // The rate travels low byte first, so 250 is sent as 0xFA, 0x00.
        write(MessageType::setStream, 1,
              {0xFF, 0xFF, 1, static_cast<std::uint8_t>(c.rate),
               static_cast<std::uint8_t>(c.rate >> 8)});
        ASSERT_EQ(control.size(), 1U);
        ByteReader answer(control[0].frame.payload());
        EXPECT_EQ(answer.readU16(), 0xFFFF);
        EXPECT_EQ(answer.readU8(), 1);
        EXPECT_EQ(answer.readU16(), c.answeredRate);
        EXPECT_EQ(answer.readU32(), c.interval);
    }
}

// The readings come at the rate the answer named, not at the default whatever was asked.
TEST_F(DemoLinkTest, StreamsAtTheAnsweredRateUntilStopped) {
    struct Case {
        std::uint16_t rate;
        Duration period;
    };
    const std::vector<Case> cases = {{0, 100ms}, {100, 10ms}, {5, 200ms}};
    for (const auto& c : cases) {
        const Bytes start = {0xFF, 0xFF, 1, static_cast<std::uint8_t>(c.rate), 0};
        write(MessageType::setStream, 1, start);
        write(MessageType::setStream, 2, start);
        // No time has passed since the enabling write, and the first reading is sent inside it, so
        // this is also that reading's time.
        const Duration startedAt = loop.elapsed();
        EXPECT_EQ(measurements.size(), 1U) << "enabling again at the same rate sends nothing extra";

        loop.advance(1000ms);
        // One reading at the start plus one per period: 1 + 1000 / 100 = 11 for rate 0, 101 for
        // rate 100 and 6 for rate 5.
        const std::size_t expected = 1 + static_cast<std::size_t>(1000ms / c.period);
        ASSERT_EQ(measurements.size(), expected) << c.rate;
        for (std::size_t i = 0; i < measurements.size(); ++i) {
            EXPECT_EQ(measurements[i].at - startedAt, c.period * static_cast<int>(i)) << c.rate;
            EXPECT_EQ(measurements[i].frame.flags(), 0x0C);
        }

        // A 0 in the third byte stops the stream, and a further second must then add nothing. The
        // next case relies on this, since a stream still running would mix its readings in.
        write(MessageType::setStream, 3, {0xFF, 0xFF, 0, 0, 0});
        loop.advance(1000ms);
        EXPECT_EQ(measurements.size(), expected) << c.rate;
        measurements.clear();
    }
}

TEST_F(DemoLinkTest, ValuesSwingAroundTheBaseWithinAmplitudeAndNoise) {
    const auto& spec = link->device().spec();
    write(MessageType::setStream, 1, {0xFF, 0xFF, 1, 0, 0});
    loop.advance(20s);

    // Starting values far outside the sensor's range, so the first reading replaces both. Had no
    // reading arrived, the swing check below would fail.
    double lowest = 1e9;
    double highest = -1e9;
    for (const auto& sent : measurements) {
        const auto measurement =
            MeasurementCodec::decode(sent.frame.payload(), EventLoop::Clock::time_point{});
        const double value = measurement.raw / 100.0;
        EXPECT_EQ(measurement.status, 0);
        // The link was created at elapsed time zero, so its device time equals the recorded send
        // time in whole milliseconds.
        EXPECT_EQ(measurement.deviceTimeMs,
                  static_cast<std::uint32_t>(
                      std::chrono::duration_cast<std::chrono::milliseconds>(sent.at).count()));
        // Readings travel as whole hundredths, so rounding can move a value by up to 0.005 beyond
        // amplitude and noise.
        EXPECT_LE(std::abs(value - spec.baseValue), spec.amplitude + spec.noise + 0.005);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(spec.baseValue, 11.4, 1e-9);
    EXPECT_GT(highest - lowest, 2 * spec.amplitude * 0.9) << "a full swing in 20 s";
}

TEST_F(DemoLinkTest, DifferentSerialNumbersGiveDifferentNoise) {
    // Runs on the fixture's loop, so both sensors, asked for the same rate at the same moment,
    // send in step and the two lists can be compared reading by reading.
    auto other = std::make_shared<DemoLink>(loop, DemoTransport::specFor("demo-voltage-14"));
    std::vector<std::int32_t> mine;
    std::vector<std::int32_t> theirs;
    auto tapMine = link->measurementStream().listen([&](const Bytes& bytes) {
        mine.push_back(MeasurementCodec::decode(SensorFrame::decode(bytes).payload(), {}).raw);
    });
    auto tapTheirs = other->measurementStream().listen([&](const Bytes& bytes) {
        theirs.push_back(MeasurementCodec::decode(SensorFrame::decode(bytes).payload(), {}).raw);
    });
    // Index 14 has the same base and swing as index 2; only the noise differs.
    write(MessageType::setStream, 1, {0xFF, 0xFF, 1, 0, 0});
    startWithoutWaiting(
        other->writeControl(frameBytes(MessageType::setStream, 0x0C, 1, {0xFF, 0xFF, 1, 0, 0})));
    loop.advance(1s);
    EXPECT_NE(mine, theirs);
    // The fixture's teardown disposes its own link, not this one.
    startWithoutWaiting(other->dispose());
}

TEST_F(DemoLinkTest, UnsupportedRequestsAreAnsweredWithANack) {
    write(MessageType::calibrate, 42, {1, 2, 3});
    ASSERT_EQ(control.size(), 1U);
    const auto& nack = control[0].frame;
    EXPECT_EQ(nack.type(), MessageType::nack);
    EXPECT_EQ(nack.flags(), 0x0C);
    // The refusal does not reuse the request's sequence number in its header. The request is named
    // by the last payload byte instead, here 42.
    EXPECT_EQ(nack.seq(), 0);
    EXPECT_EQ(Bytes(nack.payload().begin(), nack.payload().end()), (Bytes{0x01, 0x40, 42}));
}

TEST_F(DemoLinkTest, SmallRequestsAreAnswered) {
    write(MessageType::zero, 3, {2});
    write(MessageType::identify, 4, {0x05, 0x00});
    // Moves the clock to 5 ms so that the ping and time answers have a time to show: 5, 0, 0, 0 is
    // 5 in four bytes, low byte first, after the echoed request bytes.
    loop.advance(5ms);
    write(MessageType::ping, 5, {1, 2, 3, 4});
    write(MessageType::timeSync, 6, {1, 2, 3, 4, 5, 6, 7, 8});
    // The longest answer, 8 echoed bytes and 4 of time, is exactly the 12 bytes a fragment may
    // hold. All four therefore arrive whole, with flags 0x0C | 0x01.
    const std::vector<Bytes> expected{
        {2, 0, 0, 0, 0, 0},
        {0},
        {1, 2, 3, 4, 5, 0, 0, 0},
        {1, 2, 3, 4, 5, 6, 7, 8, 5, 0, 0, 0},
    };
    ASSERT_EQ(control.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& frame = control[i].frame;
        EXPECT_EQ(Bytes(frame.payload().begin(), frame.payload().end()), expected[i]) << i;
        EXPECT_EQ(frame.flags(), 0x0D);
        EXPECT_EQ(static_cast<std::size_t>(frame.seq()), 3 + i);
    }
}

TEST_F(DemoLinkTest, MalformedWritesFailTheWrite) {
    // Bytes that form no frame fail with a frame error, while a well-formed frame whose payload is
    // too short for its type fails with a protocol error. Both surface when the result is taken.
    EXPECT_THROW(link->writeControl({0xA5, 0x01}).result(), FrameException);
    EXPECT_THROW(link->writeControl(frameBytes(MessageType::zero, 0x0C, 1, {})).result(),
                 ProtocolException);
}

TEST_F(DemoLinkTest, DisposeStopsEverythingReportsTheLossAndClosesOnce) {
    bool closed = false;
    auto done = link->controlStream().listen([](const Bytes&) {}, {}, [&] { closed = true; });
    startWithoutWaiting(link->subscribe());
    write(MessageType::setStream, 1, {0xFF, 0xFF, 1, 0, 0});
    write(MessageType::info, 2, {});
    // So far the stream answer, the first reading and the first information fragment have gone
    // out. The remaining fragments, the later readings and the information due 240 ms after
    // subscribing are still pending when the link is disposed.
    const auto sentBefore = control.size() + measurements.size();

    startWithoutWaiting(link->dispose());
    startWithoutWaiting(link->dispose());
    loop.advance(5s);

    EXPECT_EQ(control.size() + measurements.size(), sentBefore);
    EXPECT_EQ(connection, (std::vector<bool>{true, false}));
    EXPECT_TRUE(closed);
    // After disposal a write is ignored before its bytes are looked at, so even a malformed one
    // succeeds.
    EXPECT_NO_THROW(link->writeControl({0x00}).result());
}

}  // namespace
}  // namespace quorvel
