#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "domain/models/device_info.h"

namespace quorvel {

// The payload of an INFO message: a device description as tag-length-value items, one byte of
// tag and one of length each, up to the end of the payload.
struct InfoMessage {
    InfoMessage() = delete;

    static constexpr std::size_t maxPayloadLength = 1024;

    // Items in a fixed order, unknown items last. Throws a `tooLarge` ProtocolException when an
    // item value reaches 256 bytes or the payload exceeds 1024 bytes.
    [[nodiscard]] static std::vector<std::uint8_t> encode(const DeviceInfo& info);

    // Starts from the default description; a later item replaces an earlier one of the same tag,
    // except channels, which add up. Throws a ProtocolException at the first malformed item.
    [[nodiscard]] static DeviceInfo decode(std::span<const std::uint8_t> payload);
};

}  // namespace quorvel
