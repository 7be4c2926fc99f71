/*
 * Builds and parses the short payloads for stream control, zeroing, identification, events and
 * refusals. The functions share no state, and each encoder must keep the field order that its
 * matching decoder reads. The stream-state and zero-result decoders also read fields they do not
 * return, so a payload cut short within those fields is still rejected.
 */
#include "domain/protocol/command_codec.h"

#include "domain/protocol/byte_reader.h"
#include "domain/protocol/byte_writer.h"
#include "domain/protocol/protocol_error.h"

namespace quorvel {
namespace {

constexpr std::uint16_t deviceDefaultRate = 0;
constexpr std::uint32_t microsecondsPerSecond = 1'000'000;

}  // namespace

std::vector<std::uint8_t> CommandCodec::streamControl(bool enable) {
    ByteWriter writer;
    writer.u16(allChannels);
    writer.u8(enable ? 1 : 0);
    writer.u16(deviceDefaultRate);
    return writer.takeBytes();
}

StreamState CommandCodec::decodeStreamState(std::span<const std::uint8_t> payload) {
    ByteReader reader(payload);
    (void)reader.readU16();  // channel selector, echoed
    StreamState state;
    // Any non-zero byte counts as streaming, although the encoder writes only 0 or 1.
    state.streaming = reader.readU8() != 0;
    state.rateHz = reader.readU16();
    (void)reader.readU32();  // sampling period in microseconds
    return state;
}

std::vector<std::uint8_t> CommandCodec::encodeStreamState(StreamState state,
                                                          std::uint16_t channels) {
    ByteWriter writer;
    writer.u16(channels);
    writer.u8(state.streaming ? 1 : 0);
    writer.u16(state.rateHz);
    // The period is rounded down: 50 Hz gives 20000 and 3 Hz gives 333333. The test for 0 prevents
    // a division by zero.
    writer.u32(state.rateHz == 0 ? 0 : microsecondsPerSecond / state.rateHz);
    return writer.takeBytes();
}

std::vector<std::uint8_t> CommandCodec::zero(int channel) {
    ByteWriter writer;
    writer.u8(channel);
    return writer.takeBytes();
}

ZeroResult CommandCodec::decodeZeroResult(std::span<const std::uint8_t> payload) {
    ByteReader reader(payload);
    (void)reader.readU8();  // channel
    ZeroResult result;
    result.status = reader.readU8();
    (void)reader.readI32();  // offset
    return result;
}

std::vector<std::uint8_t> CommandCodec::encodeZeroResult(int channel, ZeroResult result) {
    ByteWriter writer;
    writer.u8(channel);
    writer.u8(result.status);
    writer.u32(0);
    return writer.takeBytes();
}

std::vector<std::uint8_t> CommandCodec::identify() {
    return {0x05, 0x00};
}

IdentifyResult CommandCodec::decodeIdentifyResult(std::span<const std::uint8_t> payload) {
    // An empty payload throws, but the value of the first byte is not looked at.
    ByteReader(payload).require(1);
    return {};
}

std::vector<std::uint8_t> CommandCodec::encodeIdentifyResult() {
    return {0x00};
}

SensorEvent CommandCodec::decodeEvent(std::span<const std::uint8_t> payload) {
    ByteReader reader(payload);
    return {reader.readU8()};
}

NackMessage CommandCodec::decodeNack(std::span<const std::uint8_t> payload) {
    ByteReader reader(payload);
    NackMessage nack;
    nack.errorCode = reader.readU8();
    nack.messageType = reader.readU8();
    nack.seq = reader.readU8();
    return nack;
}

std::vector<std::uint8_t> CommandCodec::encodeNack(const NackMessage& nack) {
    return {nack.errorCode, nack.messageType, nack.seq};
}

std::uint8_t CommandCodec::decodeErrorCode(std::span<const std::uint8_t> payload) {
    // Tests for emptiness here instead of using a ByteReader, which would throw, so a refusal
    // without a body still yields a code.
    return payload.empty() ? code(ProtocolError::unknown) : payload[0];
}

}  // namespace quorvel
