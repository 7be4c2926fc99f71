/*
 * Checks MeasurementCodec on literal payloads for single readings and batches, with numbers stored
 * lowest byte first. A single reading takes 10 bytes: channel, 4-byte raw value, 4-byte device
 * time and status. A batch puts the device time and a record count in front, followed by 6-byte
 * records without a time of their own. The reception time is not part of either payload; the
 * caller passes it in and the decoder copies it into each measurement.
 */
#include "domain/protocol/measurement_codec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "domain/protocol/protocol_exception.h"

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A fixed instant instead of the real clock, so whole measurements can be compared for equality.
const auto receivedAt = ManualEventLoop::defaultStart + std::chrono::milliseconds(1234);

// Runs a decoding call and returns its exception text, or "decoded" if it succeeds. It also checks
// that the failure is a badLength error.
template <typename Decode>
std::string failure(Decode decode) {
    try {
        decode();
    } catch (const ProtocolException& e) {
        EXPECT_EQ(e.error(), ProtocolError::badLength);
        return e.what();
    }
    return "decoded";
}

TEST(MeasurementCodec, DecodesASingleReading) {
    // D2 04 00 00 is 0x04D2, or 1234, and 10 27 00 00 is 0x2710, or 10000.
    const Bytes payload{0x00, 0xD2, 0x04, 0x00, 0x00, 0x10, 0x27, 0x00, 0x00, 0x00};
    EXPECT_EQ(MeasurementCodec::decode(payload, receivedAt),
              (Measurement{.channel = 0,
                           .raw = 1234,
                           .deviceTimeMs = 10000,
                           .status = 0,
                           .receivedAt = receivedAt}));

    // The same four 0xFF bytes mean -1 as the signed raw value and the maximum as the unsigned
    // device time. The eleventh byte, 0xEE, is ignored.
    const Bytes negative{0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x84, 0xEE};
    const auto decoded = MeasurementCodec::decode(negative, receivedAt);
    EXPECT_EQ(decoded.channel, 3);
    EXPECT_EQ(decoded.raw, -1);
    EXPECT_EQ(decoded.deviceTimeMs, 0xFFFFFFFFU);
    EXPECT_EQ(decoded.status, 0x84);
}

TEST(MeasurementCodec, EncodesTenBytesWithoutTheReceptionTime) {
    const Measurement measurement{
        .channel = 2, .raw = -1, .deviceTimeMs = 10000, .status = 0x21, .receivedAt = receivedAt};
    const Bytes payload = MeasurementCodec::encode(measurement);

    EXPECT_EQ(payload, (Bytes{0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x27, 0x00, 0x00, 0x21}));
    // Decoding with another time shows that the reception time comes from the argument and not
    // from the encoded bytes.
    const auto later = receivedAt + std::chrono::seconds(1);
    auto expected = measurement;
    expected.receivedAt = later;
    EXPECT_EQ(MeasurementCodec::decode(payload, later), expected);
}

TEST(MeasurementCodec, DecodesABatchSharingOneDeviceTimeAndReceptionTime) {
    // The count 2 covers two 6-byte records after the 5-byte head; the final 0x77 lies outside
    // them and is ignored.
    const Bytes payload{0x10, 0x27, 0x00, 0x00, 2,    0x00, 0xD2, 0x04, 0x00,
                        0x00, 0x00, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x09, 0x77};
    const auto batch = MeasurementCodec::decodeBatch(payload, receivedAt);

    EXPECT_EQ(batch, (MeasurementBatch{
                         {.channel = 0,
                          .raw = 1234,
                          .deviceTimeMs = 10000,
                          .status = 0,
                          .receivedAt = receivedAt},
                         {.channel = 1,
                          .raw = -2,
                          .deviceTimeMs = 10000,
                          .status = 0x09,
                          .receivedAt = receivedAt},
                     }));
    // A count of zero is a valid batch without readings, not an error.
    EXPECT_TRUE(MeasurementCodec::decodeBatch(Bytes{0, 0, 0, 0, 0}, receivedAt).empty());
}

TEST(MeasurementCodec, ShortPayloadsFailWithTheReaderMessage) {
    // One byte short of a reading: everything up to the device time is present and the status is
    // missing.
    const Bytes nineBytes{0x00, 0xD2, 0x04, 0x00, 0x00, 0x10, 0x27, 0x00, 0x00};
    EXPECT_EQ(failure([&] { (void)MeasurementCodec::decode(nineBytes, receivedAt); }),
              "长度错误：需要 1 字节，仅剩 0 字节");
    // After the channel byte only one byte remains for the 4-byte raw value.
    EXPECT_EQ(failure([&] {
                  (void)MeasurementCodec::decode(Bytes{0x00, 0xD2}, receivedAt);
              }),
              "长度错误：需要 4 字节，仅剩 1 字节");
    EXPECT_EQ(failure([&] {
                  (void)MeasurementCodec::decodeBatch(Bytes{0, 0, 0, 0}, receivedAt);
              }),
              "长度错误：需要 1 字节，仅剩 0 字节");
    // Two records announced, one present: nothing of the batch is delivered.
    const Bytes oneOfTwo{0, 0, 0, 0, 2, 0x00, 0xD2, 0x04, 0x00, 0x00, 0x00};
    EXPECT_EQ(failure([&] { (void)MeasurementCodec::decodeBatch(oneOfTwo, receivedAt); }),
              "长度错误：需要 1 字节，仅剩 0 字节");
}

}  // namespace
}  // namespace quorvel
