/*
 * Checks how InfoMessage turns a DeviceInfo into a payload of tag, length, value items and back,
 * and how ChannelDescriptorCodec handles the channel descriptor inside such an item. Encoding
 * writes known items in a fixed order, then the unknown ones kept in extraTlvs; decoding accepts
 * items in any order. The tests compare exact bytes, whole structures after a round trip, and the
 * full texts of the ProtocolException raised for malformed or oversized data. Numbers are
 * little-endian throughout.
 */
#include "domain/protocol/info_message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "domain/protocol/byte_reader.h"
#include "domain/protocol/byte_writer.h"
#include "domain/protocol/channel_descriptor_codec.h"
#include "domain/protocol/protocol_exception.h"

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns the exception text, or "decoded" if nothing was thrown, so an unexpected success shows
// up as a text mismatch in the calling test.
std::string infoDecodeFailure(const Bytes& payload) {
    try {
        (void)InfoMessage::decode(payload);
    } catch (const ProtocolException& e) {
        return e.what();
    }
    return "decoded";
}

// Works like infoDecodeFailure() but also insists on the tooLarge error, the one kind these tests
// expect from encoding.
std::string encodeFailure(const DeviceInfo& info) {
    try {
        (void)InfoMessage::encode(info);
    } catch (const ProtocolException& e) {
        EXPECT_EQ(e.error(), ProtocolError::tooLarge);
        return e.what();
    }
    return "encoded";
}

// Every item's tag, in payload order.
std::vector<int> tagsOf(const Bytes& payload) {
    std::vector<int> tags;
    // Each step skips the tag, the length byte and the value. The i + 1 bound keeps the length
    // byte readable when a single byte is left at the end.
    for (std::size_t i = 0; i + 1 < payload.size(); i += 2 + payload[i + 1]) {
        tags.push_back(payload[i]);
    }
    return tags;
}

// The values exercise the encoding: a negative minimum needs sign extension, the auxiliary value
// shows the byte order, and the three-character name takes 9 bytes in UTF-8, so lengths must count
// bytes and not characters.
const ChannelDescriptor voltage{.channel = 0,
                                .kind = ChannelKind::voltage,
                                .unit = MeasurementUnit::volt,
                                .decimals = 3,
                                .flags = 0x14,
                                .rawMin = -20000,
                                .rawMax = 20000,
                                .resolution = 1,
                                .auxiliary = 0xBEEF,
                                .name = "主通道"};

// Sets each optional item so that none is left out of the payload. Capabilities and uptime lie
// above 2147483647 and would turn negative in a signed 32-bit field. The second channel leaves its
// flags, resolution, auxiliary value and name at their defaults.
DeviceInfo fullDescription() {
    DeviceInfo info{.versionMajor = 2,
                    .versionMinor = 7,
                    .model = "QV-100",
                    .name = "电压表 A",
                    .serialNumber = "SN0001",
                    .firmwareVersion = "1.4.2",
                    .hardware = "rev C",
                    .manufacturer = "Pelzar",
                    .deviceClassId = 1,
                    .capabilities = 0x80000001,
                    .batteryPercent = 87,
                    .batteryMillivolts = 3912,
                    .uptimeSeconds = 4000000000,
                    .channels = {voltage, ChannelDescriptor{.channel = 1,
                                                            .kind = ChannelKind::temperature,
                                                            .unit = MeasurementUnit::celsius,
                                                            .decimals = 1,
                                                            .rawMin = -400,
                                                            .rawMax = 1250}},
                    .maxSampleRateHz = 1000,
                    .defaultSampleRateHz = 50};
    // Tag 0x20 is added before 0x00 on purpose: the extras must come out in insertion order, not
    // sorted by tag. The second value is empty, which is a valid item of length 0.
    info.extraTlvs.set(0x20, Bytes{1, 2, 3});
    info.extraTlvs.set(0x00, Bytes{});
    return info;
}

TEST(InfoMessage, EmptyPayloadIsTheDefaultDescription) {
    EXPECT_EQ(InfoMessage::decode({}), DeviceInfo{});
}

TEST(InfoMessage, EncodesItemsInTheFixedOrderAndDecodesThemBack) {
    const DeviceInfo info = fullDescription();
    const Bytes payload = InfoMessage::encode(info);

    // Tag 0x11 appears twice, once for each channel, right behind the channel count 0x10.
    EXPECT_EQ(tagsOf(payload),
              (std::vector<int>{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                                0x0C, 0x10, 0x11, 0x11, 0x12, 0x13, 0x20, 0x00}));
    const DeviceInfo decoded = InfoMessage::decode(payload);
    EXPECT_EQ(decoded, info);
    // Encoding the decoded value again must give the same bytes, so nothing is lost or reordered
    // on the way.
    EXPECT_EQ(InfoMessage::encode(decoded), payload);
}

// Empty texts, missing battery readings and an empty channel list produce no items of their own,
// though the channel count is still written as 0. The default rates are 100 and 10.
TEST(InfoMessage, EncodesTheDefaultDescriptionWithItsMandatoryItemsOnly) {
    EXPECT_EQ(InfoMessage::encode(DeviceInfo{}),
              (Bytes{0x01, 2, 1,    0,              // version 1.0
                     0x08, 2, 0xFF, 0xFF,           // class unknown
                     0x09, 4, 0,    0,    0,    0,  // capabilities
                     0x0C, 4, 0,    0,    0,    0,  // uptime
                     0x10, 1, 0,                    // no channels
                     0x12, 2, 100,  0,    0x13, 2, 10, 0}));
}

// The value is 29 bytes long: 20 of fixed fields, counting the name's length byte, and 9 of name.
// The minimum -20000 is 0xFFFFB1E0, sent as E0 B1 FF FF, and 20000 is 0x4E20, sent as 20 4E 00 00.
TEST(InfoMessage, EncodesAChannelItemByteByByte) {
    DeviceInfo info;
    info.channels = {voltage};
    const Bytes payload = InfoMessage::encode(info);
    const Bytes channelItem{0x11, 29,   0x00, 0x01, 0x01, 0x03, 0x14, 0xE0, 0xB1, 0xFF, 0xFF,
                            0x20, 0x4E, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xEF, 0xBE, 9,
                            0xE4, 0xB8, 0xBB, 0xE9, 0x80, 0x9A, 0xE9, 0x81, 0x93};
    const Bytes countItem{0x10, 1, 1};
    // Searched for rather than compared at an offset, because other items stand before and after
    // it.
    EXPECT_NE(std::search(payload.begin(), payload.end(), countItem.begin(), countItem.end()),
              payload.end());
    EXPECT_NE(std::search(payload.begin(), payload.end(), channelItem.begin(), channelItem.end()),
              payload.end());
}

TEST(InfoMessage, DecodesEachItemByItsTag) {
    // A payload with its own check, so that a case only looks at the fields it is about. The
    // lambdas capture nothing and therefore convert to the plain function pointer.
    struct Case {
        const char* name;
        Bytes payload;
        void (*check)(const DeviceInfo&);
    };
    // An item may be longer than its field needs: the class item 05 00 07 07 gives 5, and the
    // surplus bytes are ignored. Text items end at a zero byte, and a byte that is not valid UTF-8
    // becomes U+FFFD.
    const Case cases[] = {
        {"version",
         {0x01, 2, 3, 4},
         [](const DeviceInfo& i) {
             EXPECT_EQ(i.versionMajor, 3);
             EXPECT_EQ(i.versionMinor, 4);
         }},
        {"text cut at the first zero byte",
         {0x03, 4, 0x41, 0x42, 0x00, 0x43},
         [](const DeviceInfo& i) { EXPECT_EQ(i.name, "AB"); }},
        {"malformed text",
         {0x02, 3, 0x4D, 0xFF, 0x31},
         [](const DeviceInfo& i) { EXPECT_EQ(i.model, "M\uFFFD1"); }},
        {"every text field",
         {0x02, 1, 'm', 0x03, 1, 'n', 0x04, 1, 's', 0x05, 1, 'f', 0x06, 1, 'h', 0x07, 1, 'v'},
         [](const DeviceInfo& i) {
             // Each field holds a different letter, so two swapped tags would change the joined
             // string.
             EXPECT_EQ(i.model + i.name + i.serialNumber + i.firmwareVersion + i.hardware +
                           i.manufacturer,
                       "mnsfhv");
         }},
        {"class reads the first two of four bytes",
         {0x08, 4, 0x05, 0x00, 0x07, 0x07},
         [](const DeviceInfo& i) { EXPECT_EQ(i.deviceClass(), DeviceClass::resistanceMeter); }},
        {"capabilities and uptime",
         {0x09, 4, 1, 2, 3, 4, 0x0C, 4, 0xFF, 0xFF, 0xFF, 0xFF},
         [](const DeviceInfo& i) {
             // The bytes 1, 2, 3, 4 read lowest first give 0x04030201; an uptime of four 0xFF
             // bytes must stay unsigned.
             EXPECT_EQ(i.capabilities, 0x04030201U);
             EXPECT_EQ(i.uptimeSeconds, 0xFFFFFFFFU);
         }},
        {"battery 100",
         {0x0A, 1, 0x64, 0x0B, 2, 0x10, 0x0E},
         [](const DeviceInfo& i) {
             // 100 is the highest percentage accepted as a reading. The voltage bytes 10 0E are
             // 0x0E10, which is 3600.
             EXPECT_EQ(i.batteryPercent, 100);
             EXPECT_EQ(i.batteryMillivolts, 3600);
         }},
        {"battery 101 is no reading",
         {0x0A, 1, 0x65},
         [](const DeviceInfo& i) { EXPECT_FALSE(i.batteryPercent); }},
        {"a later battery above 100 clears the earlier one",
         {0x0A, 1, 50, 0x0A, 1, 200},
         [](const DeviceInfo& i) { EXPECT_FALSE(i.batteryPercent); }},
        {"a later item replaces an earlier one",
         {0x03, 1, 'a', 0x12, 2, 1, 0, 0x03, 1, 'b'},
         [](const DeviceInfo& i) {
             // The two name items have a rate item between them, so replacement does not depend on
             // their being neighbours.
             EXPECT_EQ(i.name, "b");
             EXPECT_EQ(i.maxSampleRateHz, 1);
         }},
        {"channel count is ignored",
         {0x10, 1, 9},
         [](const DeviceInfo& i) { EXPECT_EQ(i, DeviceInfo{}); }},
        {"rates",
         {0x12, 2, 0xE8, 0x03, 0x13, 3, 0x05, 0x00, 0xAA},
         [](const DeviceInfo& i) {
             EXPECT_EQ(i.maxSampleRateHz, 1000);
             EXPECT_EQ(i.defaultSampleRateHz, 5);
         }},
        {"unknown tags are kept in order, the last value winning",
         {0x20, 3, 1, 2, 3, 0x0D, 0, 0x20, 1, 9},
         [](const DeviceInfo& i) {
             // Tag 0x20 keeps its first place ahead of 0x0D although its value comes from the
             // later item. The assertion leaves the check before begin() is read on an empty list.
             ASSERT_EQ(i.extraTlvs.size(), 2U);
             EXPECT_EQ(i.extraTlvs.begin()->first, 0x20);
             EXPECT_EQ(*i.extraTlvs.find(0x20), Bytes{9});
             EXPECT_EQ(*i.extraTlvs.find(0x0D), Bytes{});
         }},
    };
    for (const auto& c : cases) {
        // The expectations sit inside lambdas, so the trace is what names the failing case.
        SCOPED_TRACE(c.name);
        c.check(InfoMessage::decode(c.payload));
    }
}

// The unknown item comes first in the input but last in the output, since the original position
// among known items is not kept.
TEST(InfoMessage, UnknownItemsAreWrittenBackAfterTheLastKnownOne) {
    const Bytes payload{0x20, 3, 7, 8, 9, 0x03, 1, 'x'};
    const Bytes encoded = InfoMessage::encode(InfoMessage::decode(payload));

    const Bytes tail{0x13, 2, 10, 0, 0x20, 3, 7, 8, 9};
    // Guards the iterator arithmetic below, which would reach before the beginning of a shorter
    // payload.
    ASSERT_GE(encoded.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), encoded.end() - std::ssize(tail)));
}

// A known tag among the extras would be written behind the real item and, as the later one wins,
// replace it when decoded. Only 0x0D, which is not a known tag, gets through.
TEST(InfoMessage, ExtraItemsWithKnownTagsAreNotWritten) {
    DeviceInfo info;
    info.extraTlvs.set(0x03, Bytes{'z'});
    info.extraTlvs.set(0x11, Bytes{1});
    info.extraTlvs.set(0x0D, Bytes{2});
    EXPECT_EQ(tagsOf(InfoMessage::encode(info)),
              (std::vector<int>{0x01, 0x08, 0x09, 0x0C, 0x10, 0x12, 0x13, 0x0D}));
}

TEST(InfoMessage, DecodingFailsAtTheFirstMalformedItem) {
    // The expected text holds the error label, then what went wrong: either a broken item header
    // or length, or how many bytes were needed and how many were left.
    struct Case {
        const char* name;
        Bytes payload;
        const char* message;
    };
    // A field is read within its own item and cannot borrow from the next. The 19-byte channel
    // lacks its name length, so 1 byte is needed and 0 are left; the 21-byte one announces a
    // 3-byte name with 1 byte left. Good items ahead of a bad one do not rescue the message.
    const Case cases[] = {
        {"one byte", {0x03}, "长度错误：TLV 头不完整"},
        {"one byte after an item", {0x03, 1, 'a', 0x04}, "长度错误：TLV 头不完整"},
        {"value longer than the rest", {0x02, 5, 'a', 'b', 'c'}, "长度错误：TLV 长度超出消息"},
        {"short version", {0x01, 1, 2}, "长度错误：需要 2 字节，仅剩 1 字节"},
        {"short class", {0x08, 1, 2}, "长度错误：需要 2 字节，仅剩 1 字节"},
        {"short capabilities", {0x09, 3, 1, 2, 3}, "长度错误：需要 4 字节，仅剩 3 字节"},
        {"empty battery", {0x0A, 0}, "长度错误：需要 1 字节，仅剩 0 字节"},
        {"empty channel count", {0x10, 0}, "长度错误：需要 1 字节，仅剩 0 字节"},
        {"short channel",
         {0x11, 19, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "长度错误：需要 1 字节，仅剩 0 字节"},
        {"channel name beyond its item",
         {0x11, 21, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 'a'},
         "长度错误：需要 3 字节，仅剩 1 字节"},
        {"good items first", {0x03, 1, 'a', 0x13, 1, 5}, "长度错误：需要 2 字节，仅剩 1 字节"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(infoDecodeFailure(c.payload), c.message) << c.name;
    }
}

TEST(InfoMessage, RefusesItemsOf256BytesAndPayloadsAbove1024) {
    DeviceInfo longName;
    // The length of an item is a single byte, so a value of 255 bytes is the longest that can be
    // written.
    longName.name = std::string(255, 'n');
    EXPECT_EQ(encodeFailure(longName), "encoded");
    longName.name.push_back('n');
    EXPECT_EQ(encodeFailure(longName), "消息过大：TLV 0x3 过长");

    DeviceInfo longExtra;
    longExtra.extraTlvs.set(0x20, Bytes(256));
    EXPECT_EQ(encodeFailure(longExtra), "消息过大：TLV 0x20 过长");

    // Channel names of 236 to 255 bytes fit the descriptor but not the item.
    DeviceInfo channelName;
    // 20 fixed bytes and a 235-byte name fill the item's 255 exactly.
    channelName.channels = {ChannelDescriptor{.name = std::string(235, 'c')}};
    EXPECT_EQ(encodeFailure(channelName), "encoded");
    channelName.channels[0].name.push_back('c');
    EXPECT_EQ(encodeFailure(channelName), "消息过大：TLV 0x11 过长");
    // The name's own length byte runs out at 255, so this fails while the descriptor is being
    // written and gives a different message from the item limit.
    channelName.channels[0].name = std::string(256, 'c');
    EXPECT_EQ(encodeFailure(channelName), "消息过大：通道名称过长");

    // The mandatory items take 31 bytes; 993 more make 1024, one more makes 1025.
    DeviceInfo large;
    // Three extras of 2 + 255 bytes make 771, and the last of 2 + 220 makes 222, together 993.
    large.extraTlvs.set(0x20, Bytes(255));
    large.extraTlvs.set(0x21, Bytes(255));
    large.extraTlvs.set(0x22, Bytes(255));
    large.extraTlvs.set(0x23, Bytes(220));
    EXPECT_EQ(InfoMessage::encode(large).size(), 1024U);
    large.extraTlvs.set(0x23, Bytes(221));
    EXPECT_EQ(encodeFailure(large), "消息过大：INFO 消息超过 1024 字节");
}

// An exact round trip holds for values the descriptor can express. Others are mapped on decoding
// instead of being refused, so encoding them again may give different bytes.
TEST(ChannelDescriptorCodec, RoundTripsAndNormalisesWhatItCannotRepresent) {
    ByteWriter writer;
    ChannelDescriptorCodec::encode(writer, voltage);
    const Bytes bytes = writer.takeBytes();
    ASSERT_EQ(bytes.size(), 20U + 9U);
    ByteReader reader(bytes);
    EXPECT_EQ(ChannelDescriptorCodec::decode(reader), voltage);
    EXPECT_EQ(reader.remaining(), 0U);

    // Kind 99 becomes custom and 9 decimals are capped at 6. The minimum is four 0xFF bytes, thus
    // -1, and the maximum 00 00 00 80 is the lowest 32-bit integer. The last byte, 0xEE, lies
    // beyond the 4-byte name.
    const Bytes odd{7, 99, 0, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,   0,   0x80,
                    0, 0,  0, 0, 0,    0,    4,    'a',  0x00, 0xFF, 'b', 0xEE};
    ByteReader oddReader(odd);
    const ChannelDescriptor decoded = ChannelDescriptorCodec::decode(oddReader);
    EXPECT_EQ(decoded.channel, 7);
    EXPECT_EQ(decoded.kind, ChannelKind::custom);
    EXPECT_EQ(decoded.unit, MeasurementUnit::none);
    EXPECT_EQ(decoded.decimals, 6);
    EXPECT_EQ(decoded.flags, 0xFF);
    EXPECT_EQ(decoded.rawMin, -1);
    EXPECT_EQ(decoded.rawMax, std::numeric_limits<std::int32_t>::min());
    // The length 6 is given explicitly because the literal contains a zero byte: one byte each for
    // a, zero and b, and three for U+FFFD.
    EXPECT_EQ(decoded.name, std::string("a\0\uFFFDb", 6));  // not cut at the zero byte
    // The decoder stops at the end of the name, leaving what follows to the next read.
    EXPECT_EQ(oddReader.remaining(), 1U);
}

}  // namespace
}  // namespace quorvel
