/*
 * Checks the payloads of the commands exchanged with a device, from both ends. Requests are
 * compared byte by byte, and answers are tested as fixed layouts, as decoded values and as round
 * trips through encoder and decoder. Decoders accept extra bytes at the end but throw badLength
 * when a field is cut short; the error code decoder instead has a fallback for an empty payload.
 */
#include "domain/protocol/command_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "domain/protocol/message_type.h"
#include "domain/protocol/protocol_error.h"
#include "domain/protocol/protocol_exception.h"

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CommandCodec, BuildsRequestPayloads) {
    EXPECT_EQ(CommandCodec::streamControl(true), (Bytes{0xFF, 0xFF, 0x01, 0x00, 0x00}));
    EXPECT_EQ(CommandCodec::streamControl(false), (Bytes{0xFF, 0xFF, 0x00, 0x00, 0x00}));
    EXPECT_EQ(CommandCodec::zero(3), Bytes{0x03});
    // The channel takes one byte, so 259, or 0x103, is cut to 0x03.
    EXPECT_EQ(CommandCodec::zero(259), Bytes{0x03});
    EXPECT_EQ(CommandCodec::identify(), (Bytes{0x05, 0x00}));
}

TEST(CommandCodec, DecodesAnswersEventsAndNacks) {
    // After the two FF bytes come the streaming byte, the rate 0A 00, or 10, and the period A0 86
    // 01 00, or 100000 microseconds. The period has no place in the decoded state.
    EXPECT_EQ(CommandCodec::decodeStreamState(
                  Bytes{0xFF, 0xFF, 0x01, 0x0A, 0x00, 0xA0, 0x86, 0x01, 0x00}),
              (StreamState{.streaming = true, .rateHz = 10}));
    // A streaming byte of 2 also counts as on, and the tenth byte is ignored.
    EXPECT_EQ(CommandCodec::decodeStreamState(
                  Bytes{0xFF, 0xFF, 0x02, 0xE8, 0x03, 0xE8, 0x03, 0x00, 0x00, 0x42}),
              (StreamState{.streaming = true, .rateHz = 1000}));
    EXPECT_EQ(CommandCodec::decodeStreamState(Bytes(9, 0x00)), StreamState{});

    EXPECT_EQ(CommandCodec::decodeZeroResult(Bytes{0x00, 0x03, 0x00, 0x00, 0x00, 0x00}).status,
              ZeroResult::notZeroable);
    // The channel, the four value bytes and the trailing 0x09 leave no trace: with status 0 the
    // result equals a default one.
    EXPECT_EQ(CommandCodec::decodeZeroResult(Bytes{0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x09}),
              ZeroResult{});

    EXPECT_EQ(CommandCodec::decodeIdentifyResult(Bytes{0x00}), IdentifyResult{});
    EXPECT_EQ(CommandCodec::decodeEvent(Bytes{0x05, 0xAA, 0xBB}).code, 5);

    // The three bytes are the error code, the type of the refused message and its sequence number,
    // in that order.
    const NackMessage nack = CommandCodec::decodeNack(Bytes{0x01, 0x50, 0x07});
    EXPECT_EQ(protocolErrorFromCode(nack.errorCode), ProtocolError::unknownType);
    EXPECT_EQ(nack.messageType, MessageType::zero);
    EXPECT_EQ(nack.seq, 7);

    // An empty payload reads as 255, which maps to unknown, so a missing error code does not raise
    // a second error.
    EXPECT_EQ(CommandCodec::decodeErrorCode({}), 255);
    EXPECT_EQ(protocolErrorFromCode(CommandCodec::decodeErrorCode({})), ProtocolError::unknown);
    EXPECT_EQ(CommandCodec::decodeErrorCode(Bytes{0x06, 0x01}), 6);
    EXPECT_EQ(protocolErrorFromCode(CommandCodec::decodeErrorCode(Bytes{0x06})),
              ProtocolError::busy);
}

TEST(CommandCodec, EncodesTheDevicesAnswersInTheirLayout) {
    struct Case {
        const char* what;
        Bytes encoded;
        Bytes expected;
    };
    // The period is one million divided by the rate: 100 Hz gives 10000, written 10 27 00 00, even
    // while stopped. A rate of zero has no period to compute and gives four zero bytes. Leaving
    // out the second argument of encodeStreamState writes FF FF at the front.
    const std::vector<Case> cases{
        {"streaming at 10 Hz",
         CommandCodec::encodeStreamState({.streaming = true, .rateHz = 10}),
         {0xFF, 0xFF, 0x01, 0x0A, 0x00, 0xA0, 0x86, 0x01, 0x00}},
        {"stopped at 100 Hz on channel 1",
         CommandCodec::encodeStreamState({.streaming = false, .rateHz = 100}, 0x0001),
         {0x01, 0x00, 0x00, 0x64, 0x00, 0x10, 0x27, 0x00, 0x00}},
        {"no rate, no period",
         CommandCodec::encodeStreamState({}),
         {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"zeroed",
         CommandCodec::encodeZeroResult(2, {.status = ZeroResult::done}),
         {0x02, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"not stable on channel 259",
         CommandCodec::encodeZeroResult(259, {.status = ZeroResult::notStable}),
         {0x03, 0x02, 0x00, 0x00, 0x00, 0x00}},
        {"identified", CommandCodec::encodeIdentifyResult(), {0x00}},
        {"busy with a zero request",
         CommandCodec::encodeNack(
             {.errorCode = code(ProtocolError::busy), .messageType = MessageType::zero, .seq = 42}),
         {0x06, 0x50, 42}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.encoded, c.expected) << c.what;
    }
}

TEST(CommandCodec, TheDevicesAnswersDecodeToWhatWasEncoded) {
    // At 0xFFFF Hz the period is about 15.3 microseconds and cannot be stored exactly. The round
    // trip still holds because the rate is decoded from its own field.
    for (const StreamState state : {StreamState{}, StreamState{.streaming = true, .rateHz = 1},
                                    StreamState{.streaming = false, .rateHz = 10},
                                    StreamState{.streaming = true, .rateHz = 1000},
                                    StreamState{.streaming = true, .rateHz = 0xFFFF}}) {
        EXPECT_EQ(CommandCodec::decodeStreamState(CommandCodec::encodeStreamState(state)), state)
            << state.rateHz;
    }
    // The plain 0xFF checks that the status byte passes through both directions unchanged.
    for (const std::uint8_t status :
         {ZeroResult::done, ZeroResult::deviceBusy, ZeroResult::notStable, ZeroResult::notZeroable,
          ZeroResult::offsetOutOfRange, std::uint8_t{0xFF}}) {
        const ZeroResult result{.status = status};
        EXPECT_EQ(CommandCodec::decodeZeroResult(CommandCodec::encodeZeroResult(7, result)), result)
            << int{status};
    }
    EXPECT_EQ(CommandCodec::decodeIdentifyResult(CommandCodec::encodeIdentifyResult()),
              IdentifyResult{});
    for (const NackMessage nack :
         {NackMessage{}, NackMessage{.errorCode = 0x01, .messageType = 0x70, .seq = 5},
          NackMessage{.errorCode = 0xFF, .messageType = 0xFF, .seq = 0xFF}}) {
        EXPECT_EQ(CommandCodec::decodeNack(CommandCodec::encodeNack(nack)), nack) << int{nack.seq};
    }
}

TEST(CommandCodec, DecodersRefusePayloadsShorterThanTheirLayout) {
    // `needed` is the shortest length that decodes. `message` is the text expected one byte below
    // it, where the last field fails: a stream state of 8 bytes has spent 5 on earlier fields,
    // leaving 3 for a field of 4.
    struct Case {
        const char* name;
        std::size_t needed;
        std::function<void(const Bytes&)> decode;
        const char* message;
    };
    const Case cases[] = {
        {"stream state", 9, [](const Bytes& b) { (void)CommandCodec::decodeStreamState(b); },
         "长度错误：需要 4 字节，仅剩 3 字节"},
        {"zero result", 6, [](const Bytes& b) { (void)CommandCodec::decodeZeroResult(b); },
         "长度错误：需要 4 字节，仅剩 3 字节"},
        {"identify result", 1, [](const Bytes& b) { (void)CommandCodec::decodeIdentifyResult(b); },
         "长度错误：需要 1 字节，仅剩 0 字节"},
        {"event", 1, [](const Bytes& b) { (void)CommandCodec::decodeEvent(b); },
         "长度错误：需要 1 字节，仅剩 0 字节"},
        {"nack", 3, [](const Bytes& b) { (void)CommandCodec::decodeNack(b); },
         "长度错误：需要 1 字节，仅剩 0 字节"},
    };
    for (const auto& c : cases) {
        // The loop includes the needed length itself, so each decoder is seen to refuse every
        // shorter payload and then accept the first sufficient one.
        for (std::size_t length = 0; length <= c.needed; ++length) {
            const Bytes payload(length, 0x01);
            try {
                c.decode(payload);
                // Reached only when decoding succeeded, so a shorter length that gets here is a
                // failure.
                EXPECT_EQ(length, c.needed) << c.name << " decoded " << length << " bytes";
            } catch (const ProtocolException& e) {
                EXPECT_LT(length, c.needed) << c.name;
                EXPECT_EQ(e.error(), ProtocolError::badLength) << c.name;
                // Still shorter payloads may fail in an earlier field and report other numbers, so
                // their text is not compared.
                if (length + 1 == c.needed) {
                    EXPECT_EQ(std::string(e.what()), c.message) << c.name;
                }
            }
        }
    }
}

TEST(SensorEvent, LabelsKnownCodesAndHexForTheRest) {
    const std::pair<std::uint8_t, const char*> labels[] = {
        {1, "按键事件"},         {2, "超量程事件"},       {3, "电量低"},
        {4, "设备故障"},         {5, "推流已停止"},       {6, "校准完成"},
        {0x10, "调试信息"},      {0x2A, "设备事件 0x2a"}, {0x00, "设备事件 0x00"},
        {0x07, "设备事件 0x07"}, {0xFF, "设备事件 0xff"},
    };
    for (const auto& [code, label] : labels) {
        // Codes without a name show two lowercase hex digits, such as 0x07. The int conversion
        // makes a failure print the code as a number, since a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(SensorEvent{code}.label(), label) << int{code};
    }
}

}  // namespace
}  // namespace quorvel
