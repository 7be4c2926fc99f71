/*
 * Checks how a payload is cut into frames that fit a size limit. The frames of one payload share
 * its type and sequence number, and their flags mark the first with 0x04, the last with 0x08 and a
 * response with 0x01. Most checks reduce frames to length and flags, while one joins the pieces to
 * prove that content and order survive.
 */
#include "domain/protocol/frame_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "domain/protocol/message_type.h"

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Rising byte values make lost or swapped pieces visible when the payload is joined again. Beyond
// 256 bytes the values wrap around to 0.
Bytes counting(std::size_t length) {
    Bytes bytes(length);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

struct Shape {
    std::size_t length;
    std::uint8_t flags;
};

std::vector<Shape> shapesOf(const std::vector<SensorFrame>& frames) {
    std::vector<Shape> shapes;
    for (const auto& frame : frames) {
        shapes.push_back({frame.payload().size(), frame.flags()});
    }
    return shapes;
}

// Must live in the namespace of Shape, where the vector comparison inside GoogleTest finds it
// through its argument type.
bool operator==(const Shape& a, const Shape& b) {
    return a.length == b.length && a.flags == b.flags;
}

// GoogleTest calls this to print a Shape when a check fails. The flags are converted to int so
// that they appear as a number, not a character.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << "{" << shape.length << ", " << int{shape.flags} << "}";
}

TEST(FrameCodec, EmptyPayloadIsOneFrameWithStartAndEnd) {
    const auto request = FrameCodec::fragment(12, {}, 3, MessageType::info);
    ASSERT_EQ(request.size(), 1U);
    // A single frame is both first and last: 0x04 | 0x08 gives 0x0C, and the response below adds
    // 0x01 for 0x0D.
    EXPECT_EQ(request[0], SensorFrame(MessageType::info, 0x0C, 3, {}));

    const auto response = FrameCodec::fragment(12, {}, 3, MessageType::info, true);
    ASSERT_EQ(response.size(), 1U);
    EXPECT_EQ(response[0].flags(), 0x0D);
}

TEST(FrameCodec, CutsInOrderAndMarksFirstAndLast) {
    const Bytes payload = counting(25);
    const auto frames = FrameCodec::fragment(12, payload, 9, MessageType::zero);

    EXPECT_EQ(shapesOf(frames), (std::vector<Shape>{{12, 0x04}, {12, 0x00}, {1, 0x08}}));
    Bytes joined;
    for (const auto& frame : frames) {
        EXPECT_EQ(frame.type(), MessageType::zero);
        EXPECT_EQ(frame.seq(), 9);
        joined.insert(joined.end(), frame.payload().begin(), frame.payload().end());
    }
    EXPECT_EQ(joined, payload);

    // A length that is an exact multiple of the limit must not produce an empty frame at the end:
    // 24 bytes make two frames of 12.
    EXPECT_EQ(shapesOf(FrameCodec::fragment(12, counting(24), 0, 0x02, true)),
              (std::vector<Shape>{{12, 0x05}, {12, 0x09}}));
    EXPECT_EQ(shapesOf(FrameCodec::fragment(12, counting(12), 0, 0x02, true)),
              (std::vector<Shape>{{12, 0x0D}}));
}

TEST(FrameCodec, ClampsTheLimitIntoOneTo236) {
    // Limits of 0 and -5 act as 1, which keeps the cutting moving forward. A limit of 500 acts as
    // 236, so 300 bytes split into 236 and 64.
    EXPECT_EQ(shapesOf(FrameCodec::fragment(0, counting(3), 0, 0x02)),
              (std::vector<Shape>{{1, 0x04}, {1, 0x00}, {1, 0x08}}));
    EXPECT_EQ(shapesOf(FrameCodec::fragment(-5, counting(2), 0, 0x02)),
              (std::vector<Shape>{{1, 0x04}, {1, 0x08}}));
    EXPECT_EQ(shapesOf(FrameCodec::fragment(500, counting(300), 0, 0x02)),
              (std::vector<Shape>{{236, 0x04}, {64, 0x08}}));
}

}  // namespace
}  // namespace quorvel
