/*
 * Checks a writer that appends little-endian fields to a buffer and hands the bytes over in one
 * call, after which it is empty and can be used again.
 */
#include "domain/protocol/byte_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteWriter, WritesLittleEndianAndTruncatesToTheFieldWidth) {
    ByteWriter writer;
    // Values too wide for a field lose their high bits: 0x1FF becomes FF and 0x12345 becomes 45
    // 23. Negative values are written in two's complement, so -2 as u64 gives FE and seven FF
    // bytes.
    writer.u8(0x1FF);
    writer.u8(-1);
    writer.u16(0x12345);
    writer.u32(-1);
    writer.u32(65536);
    writer.u64(0x0102030405060708);
    writer.u64(-2);
    writer.bytes(Bytes{0xAA, 0xBB});

    EXPECT_EQ(writer.takeBytes(),
              (Bytes{0xFF, 0xFF, 0x45, 0x23, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                     0x01, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
                     0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0xBB}));
}

TEST(ByteWriter, TakeBytesEmptiesTheWriter) {
    ByteWriter writer;
    writer.u16(0xBEEF);

    EXPECT_EQ(writer.takeBytes(), (Bytes{0xEF, 0xBE}));
    EXPECT_TRUE(writer.takeBytes().empty());
    writer.u8(7);
    EXPECT_EQ(writer.takeBytes(), Bytes{7});
}

}  // namespace
}  // namespace quorvel
