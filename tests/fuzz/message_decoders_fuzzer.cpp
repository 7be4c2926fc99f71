// Runs every message decoder on the same arbitrary payload. Each either succeeds exactly when the
// payload is long enough for its layout, or fails with a `badLength` ProtocolException; what
// decodes agrees with the bytes it came from.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/byte_reader.h"
#include "domain/protocol/channel_descriptor_codec.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/frame_exception.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/protocol_exception.h"
#include "domain/protocol/sensor_frame.h"
#include "fuzz_check.h"

using namespace quorvel;

namespace {

// Runs `decode`; returns whether it succeeded, checking that a failure is a length error.
template <typename Decode>
bool decodes(Decode decode) {
    // Only ProtocolException is caught; an unrelated exception type would leave the fuzzer entry
    // point and end the run as a finding.
    try {
        decode();
        return true;
    } catch (const ProtocolException& e) {
        FUZZ_CHECK(e.error() == ProtocolError::badLength);
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> payload(data, size);
    // A fixed time other than the epoch, so a receivedAt left at a default value would not match.
    const auto now = std::chrono::system_clock::time_point{} + std::chrono::hours(1);

    Measurement measurement;
    FUZZ_CHECK(decodes([&] { measurement = MeasurementCodec::decode(payload, now); }) ==
               (size >= 10));
    if (size >= 10) {
        const auto encoded = MeasurementCodec::encode(measurement);
        // Compares only as many bytes as the encoding has, so payload bytes after the measurement
        // are ignored.
        FUZZ_CHECK(std::equal(encoded.begin(), encoded.end(), payload.begin()));
        FUZZ_CHECK(measurement.receivedAt == now);
    }

    MeasurementBatch batch;
    // Byte 4 holds the entry count. The 0 for shorter payloads only avoids reading past the end;
    // the size test below expects them to fail anyway.
    const std::size_t announced = size >= 5 ? payload[4] : 0;
    const bool batchDecodes = decodes([&] { batch = MeasurementCodec::decodeBatch(payload, now); });
    // Five header bytes and six per entry: a count of 3 needs 23 bytes, and further bytes are
    // allowed.
    FUZZ_CHECK(batchDecodes == (size >= 5 && size >= 5 + 6 * announced));
    FUZZ_CHECK(!batchDecodes || batch.size() == announced);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        FUZZ_CHECK(batch[i].channel == payload[5 + 6 * i]);
        // Status is the last byte of an entry: for i = 2 the channel is at 17 and the status at
        // 22, the final byte of the 23.
        FUZZ_CHECK(batch[i].status == payload[10 + 6 * i]);
        FUZZ_CHECK(batch[i].deviceTimeMs == batch[0].deviceTimeMs && batch[i].receivedAt == now);
    }

    StreamState state;
    FUZZ_CHECK(decodes([&] { state = CommandCodec::decodeStreamState(payload); }) == (size >= 9));
    if (size >= 9) {
        FUZZ_CHECK(state.streaming == (payload[2] != 0));
    }
    ZeroResult zero;
    FUZZ_CHECK(decodes([&] { zero = CommandCodec::decodeZeroResult(payload); }) == (size >= 6));
    if (size >= 6) {
        FUZZ_CHECK(zero.status == payload[1]);
    }
    FUZZ_CHECK(decodes([&] { (void)CommandCodec::decodeIdentifyResult(payload); }) == (size >= 1));
    SensorEvent event;
    FUZZ_CHECK(decodes([&] { event = CommandCodec::decodeEvent(payload); }) == (size >= 1));
    // Runs after a failed decode too, so a default event must also have a label.
    FUZZ_CHECK(!event.label().empty());
    NackMessage nack;
    FUZZ_CHECK(decodes([&] { nack = CommandCodec::decodeNack(payload); }) == (size >= 3));
    if (size >= 3) {
        FUZZ_CHECK(nack.errorCode == payload[0] && nack.messageType == payload[1] &&
                   nack.seq == payload[2]);
    }
    // This one does not throw on an empty payload but falls back to 0xFF.
    FUZZ_CHECK(CommandCodec::decodeErrorCode(payload) == (size == 0 ? 0xFF : payload[0]));

    ByteReader reader(payload);
    if (decodes([&] { (void)ChannelDescriptorCodec::decode(reader); })) {
        // Twenty fixed bytes, the last of them the length of what follows: a value of 5 must leave
        // the reader at 25.
        FUZZ_CHECK(reader.offset() == 20 + std::size_t{payload[19]});
    }

    try {
        const SensorFrame frame = SensorFrame::decode(payload);
        // A rejected frame is fine here, but an accepted one must encode back to exactly the same
        // bytes, CRC included.
        FUZZ_CHECK(frame.encode() == std::vector<std::uint8_t>(payload.begin(), payload.end()));
    } catch (const FrameException&) {
    }
    return 0;
}
