/*
 * Drives a FrameReassembler with hand-built frames and checks the joined message, the failure
 * counters and whether a message is still open. Flag bit 0x04 marks a start and 0x08 an end, so
 * 0x0C is a whole message in one frame. The fixture's add() builds a frame, passes it on and
 * copies the returned view; expectCounters() then compares the running totals. Expiry is tested
 * without waiting, because the tests move a ManualEventLoop forward themselves.
 */
#include "domain/protocol/frame_reassembler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "base/manual_event_loop.h"
#include "domain/protocol/frame_codec.h"
#include "domain/protocol/sensor_frame.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t type = 0x02;

class FrameReassemblerTest : public ::testing::Test {
protected:
    // Declared before the reassembler that is constructed with it, so the loop exists first and is
    // destroyed last.
    ManualEventLoop loop;
    FrameReassembler reassembler{loop};

    // A copy of the message, as the reassembler's view lasts only until its next add().
    std::optional<SensorFrame> add(std::uint8_t flags, Bytes payload, std::uint8_t seq = 1,
                                   std::uint8_t frameType = type) {
        const SensorFrame frame(frameType, flags, seq, std::move(payload));
        // The copy is made while the local frame still exists and before another add() can end the
        // view's life.
        return owned(reassembler.add(frame));
    }

    static std::optional<SensorFrame> owned(const std::optional<SensorFrameView>& message) {
        if (!message) {
            return std::nullopt;
        }
        return SensorFrame(*message);
    }

    // Both totals run from the start of the test; checking them together also catches an event
    // booked under the wrong counter.
    void expectCounters(std::uint64_t dropped, std::uint64_t discarded) {
        EXPECT_EQ(reassembler.droppedFrames(), dropped);
        EXPECT_EQ(reassembler.discardedAssemblies(), discarded);
    }
};

TEST_F(FrameReassemblerTest, SingleFrameComesBackUnchanged) {
    // 0xFD has start and end set plus other bits; a single frame keeps its flags as they came,
    // unlike a joined message.
    const SensorFrame frame(type, 0xFD, 4, {1, 2});
    EXPECT_EQ(reassembler.add(frame), frame);
    expectCounters(0, 0);
}

// The flags are 0x35, 0x31 and 0x39, which differ only in the start and end bits, so the result
// carries 0x31.
TEST_F(FrameReassemblerTest, JoinsFragmentsAndClearsStartAndEndOnly) {
    EXPECT_FALSE(add(0x05 | 0x30, {1, 2}));
    EXPECT_FALSE(add(0x01 | 0x30, {3}));
    const auto message = add(0x09 | 0x30, {4, 5});

    ASSERT_TRUE(message);
    EXPECT_EQ(*message, SensorFrame(type, 0x31, 1, {1, 2, 3, 4, 5}));
    EXPECT_FALSE(reassembler.isAssembling());
    expectCounters(0, 0);
}

TEST_F(FrameReassemblerTest, RoundTripsFragmentedMessages) {
    Bytes payload(700);
    for (std::size_t i = 0; i < payload.size(); ++i) {
        payload[i] = static_cast<std::uint8_t>(i);
    }
    std::optional<SensorFrame> message;
    for (const auto& frame : FrameCodec::fragment(12, payload, 7, type, true)) {
        // Only the last fragment may complete the message; an earlier result is caught on the next
        // pass.
        ASSERT_FALSE(message);
        message = owned(reassembler.add(frame));
    }
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, SensorFrame(type, 0x01, 7, payload));
}

// A refused fragment raises the dropped count but leaves the open message and its bytes alone, so
// the matching end still yields {1, 2}. Sequence, type and the flags other than start and end must
// equal those of the start frame.
TEST_F(FrameReassemblerTest, RefusesFragmentsThatDoNotBelongToTheOpenMessage) {
    EXPECT_FALSE(add(0x00, {9}));  // no open message
    EXPECT_FALSE(add(0x08, {9}));
    expectCounters(2, 0);

    EXPECT_FALSE(add(0x04, {1}, 1));
    EXPECT_FALSE(add(0x00, {9}, 2));        // other seq
    EXPECT_FALSE(add(0x00, {9}, 1, 0x10));  // other type
    EXPECT_FALSE(add(0x01, {9}, 1));        // other response flag
    EXPECT_FALSE(add(0x40, {9}, 1));        // other unused bit
    expectCounters(6, 0);

    const auto message = add(0x08, {2}, 1);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, SensorFrame(type, 0x00, 1, {1, 2}));
    expectCounters(6, 0);
}

// Replacing an open message counts one discarded assembly and no dropped frame. The end that
// arrives later for the abandoned sequence 3 finds nothing open and is dropped.
TEST_F(FrameReassemblerTest, NewStartOrSingleFrameAbandonsTheOpenMessage) {
    EXPECT_FALSE(add(0x04, {1}, 1));
    EXPECT_FALSE(add(0x04, {2}, 2));
    expectCounters(0, 1);
    EXPECT_EQ(add(0x08, {3}, 2), SensorFrame(type, 0x00, 2, {2, 3}));

    EXPECT_FALSE(add(0x04, {1}, 3));
    EXPECT_EQ(add(0x0C, {5}, 4), SensorFrame(type, 0x0C, 4, {5}));
    expectCounters(0, 2);
    EXPECT_FALSE(add(0x08, {3}, 3));
    expectCounters(1, 2);
}

TEST_F(FrameReassemblerTest, AcceptsExactly1024BytesAndAbandonsAnythingLonger) {
    const Bytes chunk(236, 0x11);
    auto collect = [&](std::size_t lastLength, std::uint8_t seq) {
        EXPECT_FALSE(add(0x04, chunk, seq));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(add(0x00, chunk, seq));
        }
        return add(0x08, Bytes(lastLength, 0x22), seq);  // 4 x 236 + 80 = 1024
    };

    const auto full = collect(80, 1);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->payload().size(), 1024U);
    expectCounters(0, 0);

    // 944 + 81 = 1025 bytes: the message counts as discarded, while the frame that crossed the
    // limit is not counted as dropped too.
    EXPECT_FALSE(collect(81, 2));
    expectCounters(0, 1);
    EXPECT_FALSE(reassembler.isAssembling());
    EXPECT_FALSE(add(0x08, {1}, 2));
    expectCounters(1, 1);

    // A middle fragment that crosses the limit abandons the message just the same.
    EXPECT_FALSE(add(0x04, Bytes(1000), 3));
    EXPECT_FALSE(add(0x00, Bytes(25), 3));
    expectCounters(1, 2);
    EXPECT_EQ(reassembler.bufferedBytes(), 0U);

    // An oversized start frame (never seen on the wire) is abandoned at once.
    EXPECT_FALSE(add(0x04, Bytes(1025), 4));
    expectCounters(1, 3);
}

// The late fragment moves both counters: the expired message is discarded, and the fragment, now
// without an open message, is dropped.
TEST_F(FrameReassemblerTest, ExpiresMoreThanTwoSecondsAfterTheStart) {
    EXPECT_FALSE(add(0x04, {1}, 1));
    loop.advance(2s);
    EXPECT_FALSE(add(0x00, {2}, 1));  // exactly two seconds: still open
    loop.advance(1us);
    EXPECT_FALSE(add(0x00, {3}, 1));  // counted from the start, not from the last fragment

    expectCounters(1, 1);
    EXPECT_FALSE(reassembler.isAssembling());
}

TEST_F(FrameReassemblerTest, StartFrameAfterExpiryBeginsANewMessage) {
    EXPECT_FALSE(add(0x04, {1}, 1));
    loop.advance(2500ms);

    EXPECT_FALSE(add(0x04, {7}, 2));
    expectCounters(0, 1);
    // This is 4 s after the first start but 1.5 s after the second, so the end is accepted only if
    // the new start has its own time limit.
    loop.advance(1500ms);
    EXPECT_EQ(add(0x08, {8}, 2), SensorFrame(type, 0x00, 2, {7, 8}));

    EXPECT_FALSE(add(0x04, {1}, 3));
    loop.advance(3s);
    EXPECT_EQ(add(0x0C, {9}, 4), SensorFrame(type, 0x0C, 4, {9}));
    expectCounters(0, 2);
}

TEST_F(FrameReassemblerTest, ResetDropsTheOpenMessageWithoutCounting) {
    EXPECT_FALSE(add(0x04, {1}, 1));
    reassembler.reset();

    EXPECT_FALSE(reassembler.isAssembling());
    expectCounters(0, 0);
    // The end of the forgotten message is treated like any fragment without a start.
    EXPECT_FALSE(add(0x08, {2}, 1));
    expectCounters(1, 0);
}

}  // namespace
}  // namespace quorvel
