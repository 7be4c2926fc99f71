/*
 * Sends the same information request to one simulated sensor under payload limits of 12, 236 and
 * 12 again, and joins the fragments of each answer to show that only the cutting changes, not the
 * content.
 */
#include "data/transport/demo_sensor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/transport/demo_transport.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/sensor_frame.h"
#include "tests/support/scripted_link.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// A Bluetooth peripheral raises the limit once it learns the link's MTU: the next answer uses it.
TEST(DemoSensorTest, ALimitChangedAfterCreationCutsTheNextAnswer) {
    ManualEventLoop loop;
    std::vector<SensorFrame> sent;
    // The first callback records the frames that answer control requests; the second ignores its
    // bytes, as no streaming is requested here.
    const auto device = std::make_shared<DemoSensor>(
        loop, DemoTransport::specFor("demo-current-1"), 12,
        [&](DemoSensor::Bytes frame) { sent.push_back(SensorFrame::decode(frame)); },
        [](DemoSensor::Bytes) {});
    const auto request = testing::frameBytes(MessageType::info, 0x0C, 4);

    struct Case {
        int limit;
        bool oneFrame;
    };
    // Returning to 12 shows that the limit can also shrink after a larger one was in use.
    for (const auto& [limit, oneFrame] : {Case{12, false}, Case{236, true}, Case{12, false}}) {
        device->setMaxFramePayload(limit);
        sent.clear();
        device->receiveControl(request);
        // Gives the later fragments of a split answer time to arrive.
        loop.advance(1s);

        ASSERT_FALSE(sent.empty()) << limit;
        EXPECT_EQ(sent.size() == 1, oneFrame) << limit;
        std::vector<std::uint8_t> payload;
        for (const auto& frame : sent) {
            EXPECT_LE(frame.payload().size(), static_cast<std::size_t>(limit));
            payload.insert(payload.end(), frame.payload().begin(), frame.payload().end());
        }
        // The pieces joined in order of arrival must decode as one message, so a lost, repeated or
        // misplaced fragment would show here.
        EXPECT_EQ(InfoMessage::decode(payload).serialNumber, "PZ-A-0001") << limit;
    }
    device->stop();
}

}  // namespace
}  // namespace quorvel
