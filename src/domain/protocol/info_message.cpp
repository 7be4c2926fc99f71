/*
 * Turns a device description into INFO payload bytes and back. On encoding, ItemWriter builds each
 * value in a separate writer and appends it behind its tag and length; the total size is checked
 * once all items are in. On decoding, a loop cuts the payload into items and hands each value to
 * decodeItem, which fills the matching field of a single DeviceInfo. Tags it does not know are
 * kept as raw bytes in extraTlvs, so encoding can write them out again. A new tag has to be added
 * to both directions and to isKnownTag.
 */
#include "domain/protocol/info_message.h"

#include <algorithm>
#include <string>

#include "domain/protocol/byte_reader.h"
#include "domain/protocol/byte_writer.h"
#include "domain/protocol/channel_descriptor_codec.h"
#include "domain/protocol/hex_format.h"
#include "domain/protocol/protocol_exception.h"
#include "domain/protocol/utf8.h"

namespace quorvel {
namespace {

constexpr std::uint8_t tagVersion = 0x01;
constexpr std::uint8_t tagModel = 0x02;
constexpr std::uint8_t tagName = 0x03;
constexpr std::uint8_t tagSerialNumber = 0x04;
constexpr std::uint8_t tagFirmwareVersion = 0x05;
constexpr std::uint8_t tagHardware = 0x06;
constexpr std::uint8_t tagManufacturer = 0x07;
constexpr std::uint8_t tagDeviceClass = 0x08;
constexpr std::uint8_t tagCapabilities = 0x09;
constexpr std::uint8_t tagBatteryPercent = 0x0A;
constexpr std::uint8_t tagBatteryMillivolts = 0x0B;
constexpr std::uint8_t tagUptime = 0x0C;
constexpr std::uint8_t tagChannelCount = 0x10;
constexpr std::uint8_t tagChannel = 0x11;
constexpr std::uint8_t tagMaxSampleRate = 0x12;
constexpr std::uint8_t tagDefaultSampleRate = 0x13;

// True for the tags that have their own case in decodeItem. The known tags form two ranges, 0x01
// to 0x0C and 0x10 to 0x13, so 0x0D to 0x0F count as unknown.
bool isKnownTag(std::uint8_t tag) {
    return (tag >= tagVersion && tag <= tagUptime) ||
           (tag >= tagChannelCount && tag <= tagDefaultSampleRate);
}

// Collects items into one payload in call order, so the order of calls is the order on the wire.
class ItemWriter {
public:
    // Appends one item whose value `fill` writes.
    template <typename Fill>
    void item(std::uint8_t tag, Fill fill) {
        // The value is built apart from the payload because its length byte goes out before it and
        // is known only once `fill` has run.
        ByteWriter value;
        fill(value);
        const auto bytes = value.takeBytes();
        // The length field is one byte, so 255 is the longest value it can state. The check comes
        // before the payload is touched, so a refused item leaves no partial bytes there.
        if (bytes.size() > 255) {
            throw ProtocolException(ProtocolError::tooLarge,
                                    "TLV 0x" + hexDigits(tag, 1) + " 过长");
        }
        payload_.u8(tag);
        payload_.u8(static_cast<std::int64_t>(bytes.size()));
        payload_.bytes(bytes);
    }

    // Leaves out an empty text altogether; a decoder then keeps the default text of that field.
    void text(std::uint8_t tag, const std::string& text) {
        if (!text.empty()) {
            item(tag, [&](ByteWriter& w) { w.bytes(utf8Bytes(text)); });
        }
    }

    std::vector<std::uint8_t> takeBytes() { return payload_.takeBytes(); }

private:
    ByteWriter payload_;
};

// Text items end at their first zero byte, if any.
std::string readText(ByteReader& value) {
    // Reading to the end of the item consumes the bytes after the zero as well: 41 42 00 43 gives
    // "AB". Without a zero byte the search stops at the end and the whole value is the text.
    const auto bytes = value.readRemaining();
    const auto end = std::ranges::find(bytes, std::uint8_t{0});
    return decodeUtf8(bytes.first(static_cast<std::size_t>(end - bytes.begin())));
}

// Reads one item's value into `info`. Fields are overwritten, so the last item of a tag wins;
// channels are appended instead.
void decodeItem(DeviceInfo& info, std::uint8_t tag, ByteReader& value) {
    switch (tag) {
        case tagVersion:
            // Asks for both bytes before reading either, so a one-byte value does not set the
            // major version alone.
            value.require(2);
            info.versionMajor = value.readU8();
            info.versionMinor = value.readU8();
            break;
        case tagModel:
            info.model = readText(value);
            break;
        case tagName:
            info.name = readText(value);
            break;
        case tagSerialNumber:
            info.serialNumber = readText(value);
            break;
        case tagFirmwareVersion:
            info.firmwareVersion = readText(value);
            break;
        case tagHardware:
            info.hardware = readText(value);
            break;
        case tagManufacturer:
            info.manufacturer = readText(value);
            break;
        case tagDeviceClass:
            info.deviceClassId = value.readU16();
            break;
        case tagCapabilities:
            info.capabilities = value.readU32();
            break;
        case tagBatteryPercent: {
            const std::uint8_t percent = value.readU8();
            // 100 is kept, while 101 and above become nullopt. That also clears a percentage set
            // by an earlier item, and the message as a whole still decodes.
            info.batteryPercent =
                percent <= 100 ? std::optional<std::uint8_t>(percent) : std::nullopt;
            break;
        }
        case tagBatteryMillivolts:
            info.batteryMillivolts = value.readU16();
            break;
        case tagUptime:
            info.uptimeSeconds = value.readU32();
            break;
        case tagChannelCount:
            // The count is implied by the channel items; the byte must be there all the same.
            value.require(1);
            break;
        case tagChannel:
            info.channels.push_back(ChannelDescriptorCodec::decode(value));
            break;
        case tagMaxSampleRate:
            info.maxSampleRateHz = value.readU16();
            break;
        case tagDefaultSampleRate:
            info.defaultSampleRateHz = value.readU16();
            break;
        default:
            // The raw value is stored under its tag, uninterpreted and whatever its length,
            // including zero.
            info.extraTlvs.set(tag, value.readRemaining());
            break;
    }
}

}  // namespace

std::vector<std::uint8_t> InfoMessage::encode(const DeviceInfo& info) {
    ItemWriter items;
    items.item(tagVersion, [&](ByteWriter& w) {
        w.u8(info.versionMajor);
        w.u8(info.versionMinor);
    });
    items.text(tagModel, info.model);
    items.text(tagName, info.name);
    items.text(tagSerialNumber, info.serialNumber);
    items.text(tagFirmwareVersion, info.firmwareVersion);
    items.text(tagHardware, info.hardware);
    items.text(tagManufacturer, info.manufacturer);
    items.item(tagDeviceClass, [&](ByteWriter& w) { w.u16(info.deviceClassId); });
    items.item(tagCapabilities, [&](ByteWriter& w) { w.u32(info.capabilities); });
    // Battery readings are optional: one that is absent gets no item, instead of a number that
    // would look like a reading.
    if (info.batteryPercent) {
        items.item(tagBatteryPercent, [&](ByteWriter& w) { w.u8(*info.batteryPercent); });
    }
    if (info.batteryMillivolts) {
        items.item(tagBatteryMillivolts, [&](ByteWriter& w) { w.u16(*info.batteryMillivolts); });
    }
    items.item(tagUptime, [&](ByteWriter& w) { w.u32(info.uptimeSeconds); });
    // Written for the receiver's benefit; decode checks only that the byte is present and takes
    // the channels from their own items.
    items.item(tagChannelCount,
               [&](ByteWriter& w) { w.u8(static_cast<std::int64_t>(info.channels.size())); });
    for (const auto& channel : info.channels) {
        items.item(tagChannel, [&](ByteWriter& w) { ChannelDescriptorCodec::encode(w, channel); });
    }
    items.item(tagMaxSampleRate, [&](ByteWriter& w) { w.u16(info.maxSampleRateHz); });
    items.item(tagDefaultSampleRate, [&](ByteWriter& w) { w.u16(info.defaultSampleRateHz); });
    for (const auto& entry : info.extraTlvs) {
        // An entry under a known tag is skipped. Written here, after the regular items, it would
        // replace the field's value on decoding, or add a channel.
        if (!isKnownTag(entry.first)) {
            items.item(entry.first, [&](ByteWriter& w) { w.bytes(entry.second); });
        }
    }
    auto payload = items.takeBytes();
    // The limit applies to the sum of all items with their two-byte headers, so it can be exceeded
    // even though each value fits: five values of 255 bytes take 1285 bytes. Exactly 1024 bytes
    // pass.
    if (payload.size() > maxPayloadLength) {
        throw ProtocolException(ProtocolError::tooLarge, "INFO 消息超过 1024 字节");
    }
    return payload;
}

DeviceInfo InfoMessage::decode(std::span<const std::uint8_t> payload) {
    DeviceInfo info;
    ByteReader reader(payload);
    // An empty payload skips the loop and gives the default description.
    while (reader.remaining() > 0) {
        // A header needs two bytes, so a single byte left at the end is an error and not padding.
        if (reader.remaining() < 2) {
            throw ProtocolException(ProtocolError::badLength, "TLV 头不完整");
        }
        const std::uint8_t tag = reader.readU8();
        const std::uint8_t length = reader.readU8();
        // A length that ends exactly at the end of the payload is accepted; a length of 5 with 4
        // bytes left is not.
        if (length > reader.remaining()) {
            throw ProtocolException(ProtocolError::badLength, "TLV 长度超出消息");
        }
        // Each value is read on its own, so a short value fails alone and excess bytes are
        // ignored.
        ByteReader value(reader.readBytes(length));
        decodeItem(info, tag, value);
    }
    return info;
}

}  // namespace quorvel
