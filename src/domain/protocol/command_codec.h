#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/identify_result.h"
#include "domain/protocol/nack_message.h"
#include "domain/protocol/sensor_event.h"
#include "domain/protocol/stream_state.h"
#include "domain/protocol/zero_result.h"

namespace quorvel {

// The payloads of the host's requests on the control channel, the decoders of the device's
// answers, events and NACKs, and the device's side of those answers and NACKs, for the simulated
// sensor. A decoder given fewer bytes than its layout throws a `badLength` ProtocolException;
// extra bytes are ignored.
struct CommandCodec {
    CommandCodec() = delete;

    // The channel selector of a stream request for every channel.
    static constexpr std::uint16_t allChannels = 0xFFFF;

    // SET_STREAM: all channels, 1 to start or 0 to stop, rate 0 for the device's default.
    [[nodiscard]] static std::vector<std::uint8_t> streamControl(bool enable);
    // Channel selector, streaming flag, rate and sampling period: 9 bytes.
    [[nodiscard]] static StreamState decodeStreamState(std::span<const std::uint8_t> payload);
    // The answer to SET_STREAM: the request's `channels` echoed, the state, and the sampling period
    // of its rate in microseconds (0 for a rate of 0).
    [[nodiscard]] static std::vector<std::uint8_t> encodeStreamState(
        StreamState state, std::uint16_t channels = allChannels);

    // ZERO: the channel number's low 8 bits.
    [[nodiscard]] static std::vector<std::uint8_t> zero(int channel);
    // Channel, status and a signed offset: 6 bytes.
    [[nodiscard]] static ZeroResult decodeZeroResult(std::span<const std::uint8_t> payload);
    // The answer to ZERO on `channel` (its low 8 bits), with an offset of 0.
    [[nodiscard]] static std::vector<std::uint8_t> encodeZeroResult(int channel, ZeroResult result);

    [[nodiscard]] static std::vector<std::uint8_t> identify();
    [[nodiscard]] static IdentifyResult decodeIdentifyResult(std::span<const std::uint8_t> payload);
    // The answer to IDENTIFY: one byte, 0.
    [[nodiscard]] static std::vector<std::uint8_t> encodeIdentifyResult();

    // The event code, then data that is not used.
    [[nodiscard]] static SensorEvent decodeEvent(std::span<const std::uint8_t> payload);
    // Error code, type and seq of the refused request.
    [[nodiscard]] static NackMessage decodeNack(std::span<const std::uint8_t> payload);
    [[nodiscard]] static std::vector<std::uint8_t> encodeNack(const NackMessage& nack);

    // The ProtocolError code of a refused answer: its first byte, or 255 (unknown) when empty.
    [[nodiscard]] static std::uint8_t decodeErrorCode(std::span<const std::uint8_t> payload);
};

}  // namespace quorvel
