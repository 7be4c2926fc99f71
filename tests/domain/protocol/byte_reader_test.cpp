/*
 * Checks a cursor that reads little-endian integers, byte runs and UTF-8 text from a byte buffer.
 * Each successful read moves the offset forward, so the order of calls decides which bytes are
 * decoded. A read that asks for more than remains throws a ProtocolException and leaves the offset
 * where it was.
 */
#include "domain/protocol/byte_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "domain/protocol/protocol_exception.h"

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteReader, ReadsLittleEndianIntegersAndAdvances) {
    // The 23 bytes are consumed as 1 + 2 + 4 + 4 + 4 + 8. In the last eight, 78 56 34 12 forms the
    // low word 0x12345678 and 04 03 02 01 the high word 0x01020304.
    const Bytes source{0x7F, 0x34, 0x12, 0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                       0x00, 0x00, 0x80, 0x78, 0x56, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01};
    ByteReader reader(source);

    EXPECT_EQ(reader.readU8(), 0x7F);
    EXPECT_EQ(reader.readU16(), 0x1234);
    EXPECT_EQ(reader.readU32(), 65536U);
    EXPECT_EQ(reader.readI32(), -1);
    EXPECT_EQ(reader.readI32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader.readU64(), 0x0102030412345678);
    EXPECT_EQ(reader.offset(), source.size());
    EXPECT_EQ(reader.remaining(), 0U);
}

TEST(ByteReader, U32AndU64CoverTheirWholeRange) {
    const Bytes source{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ByteReader reader(source);

    EXPECT_EQ(reader.readU32(), 4294967295U);
    // A 64-bit value with its top bit set reads as negative (two's complement).
    EXPECT_EQ(reader.readU64(), -1);
}

TEST(ByteReader, BytesAreAViewOfTheSource) {
    const Bytes source{1, 2, 3, 4, 5};
    ByteReader reader(source);

    const auto first = reader.readBytes(2);
    // Equal addresses prove that nothing was copied, so the source must outlive the returned view.
    EXPECT_EQ(first.data(), source.data());
    EXPECT_EQ(Bytes(first.begin(), first.end()), (Bytes{1, 2}));
    EXPECT_TRUE(reader.readBytes(0).empty());
    const auto rest = reader.readRemaining();
    EXPECT_EQ(Bytes(rest.begin(), rest.end()), (Bytes{3, 4, 5}));
    EXPECT_TRUE(reader.readRemaining().empty());
}

TEST(ByteReader, Utf8ReplacesMalformedSequencesAndNeverFails) {
    // The first five bytes are "OK" and the three-byte character 中. The next four hold a lone
    // 0xFF, an x and a character cut after two bytes; that cut pair yields one replacement mark,
    // not two.
    const Bytes source{'O', 'K', 0xE4, 0xB8, 0xAD, 0xFF, 'x', 0xE4, 0xB8};
    ByteReader reader(source);

    EXPECT_EQ(reader.readUtf8(5), "OK中");
    EXPECT_EQ(reader.readUtf8(4), "\uFFFDx\uFFFD");
}

// One failing read: `available` is the number of bytes left when it is called. The reader call is
// a plain function pointer, so the lambdas in the table cannot capture anything.
struct ShortRead {
    const char* name;
    std::size_t available;
    void (*read)(ByteReader&);
    const char* message;
};

const ShortRead shortReads[] = {
    {"readU8", 0, [](ByteReader& r) { (void)r.readU8(); }, "长度错误：需要 1 字节，仅剩 0 字节"},
    {"readU16", 1, [](ByteReader& r) { (void)r.readU16(); }, "长度错误：需要 2 字节，仅剩 1 字节"},
    {"readU32", 2, [](ByteReader& r) { (void)r.readU32(); }, "长度错误：需要 4 字节，仅剩 2 字节"},
    {"readI32", 3, [](ByteReader& r) { (void)r.readI32(); }, "长度错误：需要 4 字节，仅剩 3 字节"},
    // Checks all eight bytes up front, so it never consumes the low word alone.
    {"readU64", 7, [](ByteReader& r) { (void)r.readU64(); }, "长度错误：需要 8 字节，仅剩 7 字节"},
    {"readBytes", 2, [](ByteReader& r) { (void)r.readBytes(3); },
     "长度错误：需要 3 字节，仅剩 2 字节"},
    {"readUtf8", 10, [](ByteReader& r) { (void)r.readUtf8(12); },
     "长度错误：需要 12 字节，仅剩 10 字节"},
};

TEST(ByteReader, ShortReadsFailWithBadLengthAndConsumeNothing) {
    for (const auto& row : shortReads) {
        // One extra byte is read first, so the offset is 1 when the failing read starts. That
        // distinguishes a reader that stays put from one that resets to 0.
        const Bytes source(row.available + 1, 0xAB);
        ByteReader reader(source);
        (void)reader.readU8();
        try {
            row.read(reader);
            ADD_FAILURE() << row.name << " did not fail";
        } catch (const ProtocolException& e) {
            EXPECT_EQ(e.error(), ProtocolError::badLength) << row.name;
            EXPECT_EQ(std::string(e.what()), row.message) << row.name;
        }
        EXPECT_EQ(reader.offset(), 1U) << row.name;
        EXPECT_EQ(reader.remaining(), row.available) << row.name;
    }
}

}  // namespace
}  // namespace quorvel
