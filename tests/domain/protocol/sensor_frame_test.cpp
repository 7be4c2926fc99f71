/*
 * Pins the wire format of a sensor frame byte by byte: encoding, decoding, the order in which
 * decoding rejects bad input, and the text forms. Two hand-written frames serve as fixed
 * references, and the failure tests damage copies of them, so each expected message follows from a
 * known change. Failures are compared by their exact text, through a helper that turns an
 * exception into a string.
 */
#include "domain/protocol/sensor_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "domain/protocol/crc16_ccitt_false.h"
#include "domain/protocol/frame_exception.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/protocol_exception.h"

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes are magic, version, type, flags, sequence number and payload length, then the payload
// and two CRC bytes. The empty payload here gives 6 + 0 + 2 = 8 bytes; the five-byte one below
// gives 6 + 5 + 2 = 13.
const Bytes infoRequest{0xA5, 0x01, 0x02, 0x0C, 0x00, 0x00, 0x54, 0x23};
const Bytes setStreamRequest{0xA5, 0x01, 0x20, 0x0C, 0x01, 0x05, 0xFF,
                             0xFF, 0x01, 0x00, 0x00, 0x6B, 0xE5};

std::string frameDecodeFailure(const Bytes& bytes) {
    try {
        (void)SensorFrame::decode(bytes);
    } catch (const FrameException& e) {
        return e.what();
    }
    // Differs from every expected message, so a frame that is wrongly accepted fails the
    // comparison.
    return "decoded";
}

TEST(Crc16CcittFalse, MatchesTheCatalogueCheckValue) {
    const std::string check = "123456789";
    EXPECT_EQ(crc16CcittFalse(Bytes(check.begin(), check.end())), 0x29B1);
    // With no bytes to fold in, the result is the algorithm's start value.
    EXPECT_EQ(crc16CcittFalse({}), 0xFFFF);
}

TEST(SensorFrame, EncodesTheWorkedExamples) {
    EXPECT_EQ(SensorFrame(MessageType::info, 0x0C, 0, {}).encode(), infoRequest);
    EXPECT_EQ(SensorFrame(MessageType::setStream, 0x0C, 1, {0xFF, 0xFF, 0x01, 0x00, 0x00}).encode(),
              setStreamRequest);
}

TEST(SensorFrame, DecodesWhatItEncodes) {
    // Both ends of the allowed range, 0 and 236, are included; the longest frame is 236 + 8 = 244
    // bytes.
    for (const std::size_t length : {0U, 1U, 10U, 236U}) {
        Bytes payload(length);
        for (std::size_t i = 0; i < length; ++i) {
            payload[i] = static_cast<std::uint8_t>(i * 7);
        }
        const SensorFrame frame(0xAB, 0xF3, 200, payload);
        const auto bytes = frame.encode();

        EXPECT_EQ(bytes.size(), length + 8);
        const auto decoded = SensorFrame::decode(bytes);
        EXPECT_EQ(decoded, frame) << length;
        EXPECT_EQ(Bytes(decoded.payload().begin(), decoded.payload().end()), payload);
    }
}

TEST(SensorFrame, RefusesToEncodeAPayloadAboveTheLimit) {
    // Construction accepts 237 bytes; the limit is enforced by encode().
    const SensorFrame frame(MessageType::info, 0x0D, 0, Bytes(237));
    try {
        (void)frame.encode();
        FAIL() << "encoded";
    } catch (const ProtocolException& e) {
        EXPECT_EQ(e.error(), ProtocolError::tooLarge);
        EXPECT_EQ(std::string(e.what()), "消息过大：单帧负载不能超过 236 字节");
    }
}

TEST(SensorFrame, DecodingReportsTheFirstFailingCheck) {
    auto withByte = [](Bytes bytes, std::size_t index, std::uint8_t value) {
        bytes[index] = value;
        return bytes;
    };
    Bytes tooLong = infoRequest;
    tooLong.push_back(0);
    Bytes declaredTen = setStreamRequest;
    declaredTen[5] = 10;
    // Ten declared bytes need an 18-byte frame, so 17 is one short.
    declaredTen.resize(17);

    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // Rows with several faults show the order of the checks. A declared length of 237 in an 8-byte
    // frame is also a size mismatch, yet the limit is reported, so it is checked first.
    const Case cases[] = {
        {"seven bytes starting with the magic", Bytes(infoRequest.begin(), infoRequest.end() - 1),
         "帧长度不足 8 字节"},
        {"empty", {}, "帧长度不足 8 字节"},
        {"wrong magic", withByte(infoRequest, 0, 0xA4), "帧起始字节不是 0xA5"},
        // The version check comes before the CRC check, which would fail too.
        {"version 2", withByte(infoRequest, 1, 0x02), "不支持的协议版本 0x2"},
        {"version 0x1f", withByte(infoRequest, 1, 0x1F), "不支持的协议版本 0x1f"},
        {"version 0", withByte(infoRequest, 1, 0x00), "不支持的协议版本 0x0"},
        {"declared 237", withByte(infoRequest, 5, 237), "帧负载声明过大：237"},
        {"declared 255", withByte(infoRequest, 5, 255), "帧负载声明过大：255"},
        {"declared 10, 17 bytes", declaredTen, "帧长度不一致：声明 10 字节负载，实际 17 字节"},
        {"one byte too many", tooLong, "帧长度不一致：声明 0 字节负载，实际 9 字节"},
        {"crc", withByte(infoRequest, 7, 0x24), "CRC 校验失败"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frameDecodeFailure(c.bytes), c.message) << c.name;
    }
}

TEST(SensorFrame, EveryFlippedBitAfterTheMagicFailsTheCrc) {
    for (std::size_t index = 1; index < setStreamRequest.size(); ++index) {
        if (index == 1 || index == 5) {
            continue;  // version and length have checks of their own before the CRC
        }
        // The last two indexes are the CRC bytes themselves, so damage to the stored checksum is
        // covered too.
        for (int bit = 0; bit < 8; ++bit) {
            Bytes bytes = setStreamRequest;
            bytes[index] ^= static_cast<std::uint8_t>(1U << bit);
            EXPECT_EQ(frameDecodeFailure(bytes), "CRC 校验失败") << index << ":" << bit;
        }
    }
    // A length byte still within the limit but changed by one bit no longer matches the size.
    Bytes bytes = setStreamRequest;
    // 5 becomes 4, which calls for 12 bytes while 13 are present.
    bytes[5] ^= 0x01;
    EXPECT_EQ(frameDecodeFailure(bytes), "帧长度不一致：声明 4 字节负载，实际 13 字节");
}

TEST(SensorFrame, TextFormAndSingleFlag) {
    const SensorFrame single(MessageType::info, 0x0C, 0, {});
    EXPECT_EQ(single.toString(), "SensorFrame(type: 0x02, flags: 0x0c, seq: 0, len: 0)");
    EXPECT_TRUE(single.isSingle());

    const SensorFrame start(0xF0, 0x05, 255, Bytes(12));
    std::ostringstream text;
    text << start;
    EXPECT_EQ(text.str(), "SensorFrame(type: 0xf0, flags: 0x05, seq: 255, len: 12)");
    EXPECT_FALSE(start.isSingle());
    // A frame is single only when both bits of 0x0C are set: 0x08 has one of them, 0xFF has both
    // and other flags besides.
    EXPECT_FALSE(SensorFrame(0x10, 0x08, 0, {}).isSingle());
    EXPECT_TRUE(SensorFrame(0x10, 0xFF, 0, {}).isSingle());
}

TEST(MessageType, LabelsNamedCodesAndHexForTheRest) {
    // Unnamed codes, even ones between named neighbours such as 0x7E, become two lower-case hex
    // digits.
    const std::pair<std::uint8_t, const char*> labels[] = {
        {0x02, "INFO"},       {0x10, "MEASUREMENT"}, {0x11, "MEASUREMENT_BATCH"},
        {0x20, "SET_STREAM"}, {0x30, "SET_CONFIG"},  {0x40, "CALIBRATE"},
        {0x50, "ZERO"},       {0x60, "TIME_SYNC"},   {0x70, "IDENTIFY"},
        {0x7D, "PING"},       {0x7F, "NACK"},        {0x80, "EVENT"},
        {0xF0, "LOG"},        {0x7E, "0x7e"},        {0x00, "0x00"},
        {0x05, "0x05"},       {0xAB, "0xab"},        {0xFF, "0xff"},
    };
    for (const auto& [code, label] : labels) {
        EXPECT_EQ(MessageType::label(code), label) << int{code};
    }
}

}  // namespace
}  // namespace quorvel
