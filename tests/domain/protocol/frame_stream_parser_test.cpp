/*
 * Feeds byte chunks to a FrameStreamParser and checks the frames it returns, the bytes it discards
 * and the bytes it keeps for the next call. An encoded frame is a 6-byte header opening with 0xA5
 * and closing with the payload length, then the payload and a 2-byte CRC. Chunks need not match
 * frame borders, so the parser buffers an unfinished frame and carries on with the next add(). The
 * returned views end with that next add(), which is why owned() copies them first.
 */
#include "domain/protocol/frame_stream_parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/sensor_frame.h"

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes to 18 bytes: 6 of header, 10 of payload and 2 of CRC. The sums in the tests below rely
// on this length.
const SensorFrame firstFrame(0x10, 0x0C, 0,
                             {0x00, 0xD2, 0x04, 0x00, 0x00, 0x10, 0x27, 0x00, 0x00, 0x00});
// Encodes to 12 bytes, with a 4-byte payload.
const SensorFrame secondFrame(0x02, 0x0D, 5, {0x01, 0x02, 0x01, 0x00});

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The parser's frames are views valid until it is fed again; the tests keep copies.
std::vector<SensorFrame> owned(std::span<const SensorFrameView> frames) {
    // The iterator pair selects the vector's range constructor, which turns each view into a frame
    // owning its bytes.
    return {frames.begin(), frames.end()};
}

class FrameStreamParserTest : public ::testing::Test {
protected:
    FrameStreamParser parser;
};

TEST_F(FrameStreamParserTest, ReturnsEveryFrameOfAChunkInOrder) {
    EXPECT_EQ(owned(parser.add(concat({firstFrame.encode(), secondFrame.encode()}))),
              (std::vector<SensorFrame>{firstFrame, secondFrame}));
    EXPECT_EQ(parser.discardedBytes(), 0U);
    EXPECT_EQ(parser.bufferedBytes(), 0U);
}

TEST_F(FrameStreamParserTest, WaitsForTheLastByteOfAFrameFedOneByteAtATime) {
    const Bytes bytes = firstFrame.encode();
    // Stops one byte short, so the first 17 of 18 bytes must yield nothing.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        EXPECT_TRUE(parser.add(Bytes{bytes[i]}).empty()) << i;
    }
    EXPECT_EQ(owned(parser.add(Bytes{bytes.back()})), std::vector<SensorFrame>{firstFrame});
    EXPECT_EQ(parser.discardedBytes(), 0U);
}

TEST_F(FrameStreamParserTest, FramesSplitAcrossChunksAtAnyPoint) {
    const Bytes stream = concat({firstFrame.encode(), secondFrame.encode(), firstFrame.encode()});
    // Both ends are included: a cut at 0 or at 48 makes one of the chunks empty. Each cut gets a
    // new parser so that no bytes carry over.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameStreamParser fresh;
        auto frames =
            owned(fresh.add(Bytes(stream.begin(), stream.begin() + static_cast<long>(cut))));
        const auto rest =
            owned(fresh.add(Bytes(stream.begin() + static_cast<long>(cut), stream.end())));
        frames.insert(frames.end(), rest.begin(), rest.end());
        EXPECT_EQ(frames, (std::vector<SensorFrame>{firstFrame, secondFrame, firstFrame})) << cut;
    }
}

TEST_F(FrameStreamParserTest, SkipsGarbageByteByByteUpToAMagicByte) {
    // Two bytes are too few for a header, so they wait in the buffer and are discarded only once
    // the frame behind them arrives.
    EXPECT_TRUE(parser.add(Bytes{0x00, 0x13}).empty());
    EXPECT_EQ(owned(parser.add(firstFrame.encode())), std::vector<SensorFrame>{firstFrame});
    EXPECT_EQ(parser.discardedBytes(), 2U);
}

// A position is judged once six bytes, a full header, are buffered. Seven bytes without a magic
// byte therefore lose two and leave five.
TEST_F(FrameStreamParserTest, KeepsTheLastFiveBytesAsAPossibleHeader) {
    EXPECT_TRUE(parser.add(Bytes{1, 2, 3, 4, 5, 6, 7}).empty());
    EXPECT_EQ(parser.discardedBytes(), 2U);
    EXPECT_EQ(parser.bufferedBytes(), 5U);
}

TEST_F(FrameStreamParserTest, DropsOnlyTheMagicOfAHeaderAnnouncingTooMuch) {
    // 0xA5 with a length byte of 237 cannot start a frame; the frame right behind it survives.
    const Bytes stream = concat({{0xA5, 0x01, 0x02, 0x0C, 0x00, 237}, secondFrame.encode()});
    EXPECT_EQ(owned(parser.add(stream)), std::vector<SensorFrame>{secondFrame});
    // One byte for the magic and five for the rest of the header, skipped singly. Waiting for the
    // announced 237 bytes would have swallowed the good frame.
    EXPECT_EQ(parser.discardedBytes(), 6U);
}

TEST_F(FrameStreamParserTest, DropsAFrameWithABadCrcOrVersionWhole) {
    Bytes badCrc = firstFrame.encode();
    badCrc.back() ^= 0xFF;
    Bytes badVersion = secondFrame.encode();
    badVersion[1] = 0x02;

    EXPECT_EQ(
        owned(parser.add(concat({badCrc, secondFrame.encode(), badVersion, firstFrame.encode()}))),
        (std::vector<SensorFrame>{secondFrame, firstFrame}));
    // 18 + 12 = 30 bytes, as both bad frames go in full and the good ones between and behind them
    // are still found.
    EXPECT_EQ(parser.discardedBytes(), badCrc.size() + badVersion.size());
}

TEST_F(FrameStreamParserTest, ResumesAfterTheWholeFailedCandidateNotAfterItsMagic) {
    // A stray magic byte makes a plausible header announcing 18 bytes: it swallows the start of
    // the frame behind it, whose tail is then skipped as garbage; the next frame is found.
    const Bytes stray{0xA5, 0x01, 0x10, 0x0C, 0x00, 10};
    const Bytes stream = concat({stray, firstFrame.encode(), secondFrame.encode()});
    EXPECT_EQ(owned(parser.add(stream)), std::vector<SensorFrame>{secondFrame});
    // The candidate takes the 6 stray bytes and the first 12 of firstFrame; the remaining 6 bytes
    // of that frame are then skipped.
    EXPECT_EQ(parser.discardedBytes(), 18U + 6U);
}

TEST_F(FrameStreamParserTest, ResetForgetsBufferedBytesButKeepsTheCount) {
    const Bytes bytes = firstFrame.encode();
    EXPECT_TRUE(parser.add(Bytes{0x42}).empty());
    EXPECT_TRUE(parser.add(Bytes(bytes.begin(), bytes.begin() + 10)).empty());
    // With 11 bytes buffered the leading 0x42 can be judged and is skipped, leaving the 10 bytes
    // of the frame.
    EXPECT_EQ(parser.bufferedBytes(), 10U);

    parser.reset();

    EXPECT_EQ(parser.bufferedBytes(), 0U);
    EXPECT_TRUE(parser.add(Bytes(bytes.begin() + 10, bytes.end())).empty());
    EXPECT_EQ(owned(parser.add(bytes)), std::vector<SensorFrame>{firstFrame});
    // The 10 bytes forgotten by reset() are not counted. The 8-byte tail is, together with the
    // 0x42 from before the reset, giving 9.
    EXPECT_EQ(parser.discardedBytes(), 1U + (bytes.size() - 10));
}

TEST_F(FrameStreamParserTest, BufferNeverHoldsMoreThanOneUnfinishedFrame) {
    // A header announcing 236 bytes waits; garbage after it eventually fails the CRC as a whole.
    Bytes header{0xA5, 0x01, 0x10, 0x0C, 0x00, 236};
    EXPECT_TRUE(parser.add(header).empty());
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(parser.add(Bytes(100, 0x33)).empty());
        // The complete frame would be 6 + 236 + 2 = 244 bytes and is settled as soon as it is
        // there, so at most 243 can wait.
        EXPECT_LE(parser.bufferedBytes(), 243U);
    }
    // No frame is ever returned, so each of the 6 + 30 x 100 bytes must be either discarded or
    // still buffered.
    EXPECT_EQ(parser.discardedBytes() + parser.bufferedBytes(), 3006U);
}

}  // namespace
}  // namespace quorvel
