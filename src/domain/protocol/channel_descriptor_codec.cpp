/*
 * Converts one channel description to and from its byte layout. Both directions must visit the
 * fields in the same order and width, since nothing in the bytes marks where a field starts.
 * Decoding can replace unknown ids and large decimals, so encoding the result need not give the
 * same bytes back.
 */
#include "domain/protocol/channel_descriptor_codec.h"

#include <algorithm>

#include "domain/protocol/protocol_exception.h"
#include "domain/protocol/utf8.h"

namespace quorvel {

void ChannelDescriptorCodec::encode(ByteWriter& writer, const ChannelDescriptor& descriptor) {
    // Checked before the first write, so a refused name leaves the writer untouched; the length
    // field is one byte.
    if (descriptor.name.size() > 255) {
        throw ProtocolException(ProtocolError::tooLarge, "通道名称过长");
    }
    writer.u8(descriptor.channel);
    writer.u8(id(descriptor.kind));
    writer.u8(id(descriptor.unit));
    writer.u8(descriptor.decimals);
    writer.u8(descriptor.flags);
    writer.u32(descriptor.rawMin);
    writer.u32(descriptor.rawMax);
    writer.u32(descriptor.resolution);
    writer.u16(descriptor.auxiliary);
    writer.u8(static_cast<std::int64_t>(descriptor.name.size()));
    writer.bytes(utf8Bytes(descriptor.name));
}

ChannelDescriptor ChannelDescriptorCodec::decode(ByteReader& reader) {
    ChannelDescriptor descriptor;
    descriptor.channel = reader.readU8();
    descriptor.kind = channelKindFromId(reader.readU8());
    descriptor.unit = measurementUnitFromId(reader.readU8());
    descriptor.decimals = std::min<std::uint8_t>(reader.readU8(), 6);
    descriptor.flags = reader.readU8();
    descriptor.rawMin = reader.readI32();
    descriptor.rawMax = reader.readI32();
    descriptor.resolution = reader.readU32();
    descriptor.auxiliary = reader.readU16();
    const std::uint8_t nameLength = reader.readU8();
    descriptor.name = reader.readUtf8(nameLength);
    return descriptor;
}

}  // namespace quorvel
