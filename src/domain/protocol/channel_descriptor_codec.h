#pragma once

#include "domain/models/channel_descriptor.h"
#include "domain/protocol/byte_reader.h"
#include "domain/protocol/byte_writer.h"

namespace quorvel {

// The 20 + L bytes of one channel item of a device description: channel, kind, unit, decimals,
// flags, rawMin, rawMax, resolution, auxiliary, name length L and the UTF-8 name.
struct ChannelDescriptorCodec {
    ChannelDescriptorCodec() = delete;

    // Throws a `tooLarge` ProtocolException when the name is longer than 255 bytes.
    static void encode(ByteWriter& writer, const ChannelDescriptor& descriptor);

    // Unknown kinds and units become `custom` and `none`; decimals above 6 read as 6. Throws a
    // `badLength` ProtocolException when the bytes run out.
    [[nodiscard]] static ChannelDescriptor decode(ByteReader& reader);
};

}  // namespace quorvel
