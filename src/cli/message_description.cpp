/*
 * Turns a decoded sensor frame into indented text lines. describeMessage handles refused requests
 * first, then describePayload picks a function by message type and by the response flag, since a
 * request and its response carry different payloads under one type. The functions read the bytes
 * with the protocol codecs or directly with a ByteReader. A ProtocolException raised while a
 * payload is described ends up as a line of text instead of leaving describeMessage.
 */
#include "cli/message_description.h"

#include <array>
#include <cstdint>
#include <span>

#include "cli/hex_text.h"
#include "domain/protocol/byte_reader.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/hex_format.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/protocol_error.h"
#include "domain/protocol/protocol_exception.h"

namespace quorvel::cli {
namespace {

using Lines = std::vector<std::string>;
using Payload = std::span<const std::uint8_t>;

std::string hex(std::uint64_t value, int digits) {
    return "0x" + hexDigits(value, digits);
}

// Gives the status byte in hex, followed by the names of its set bits in table order. A status of
// 0x40 becomes "status 0x40 (bit 6)", and zero has no brackets at all.
std::string statusText(std::uint8_t status) {
    static constexpr std::array<std::pair<std::uint8_t, const char*>, 8> bits{{
        {Measurement::statusOverRange, "over range"},
        {Measurement::statusUnderRange, "under range"},
        {Measurement::statusUnstable, "unstable"},
        {Measurement::statusHardwareFault, "hardware fault"},
        {Measurement::statusOverload, "overload"},
        {Measurement::statusReversedPolarity, "reversed polarity"},
        {0x40, "bit 6"},
        {Measurement::statusCalibrating, "calibrating"},
    }};
    std::string text = "status " + hex(status, 2);
    std::string names;
    for (const auto& [bit, name] : bits) {
        if ((status & bit) != 0) {
            names += names.empty() ? name : std::string(", ") + name;
        }
    }
    return names.empty() ? text : text + " (" + names + ")";
}

Lines describeMeasurement(Payload payload) {
    const auto m = MeasurementCodec::decode(payload, {});
    // The raw number is shown as received, without unit or decimal scaling.
    return {"  channel " + std::to_string(m.channel) + ": raw " + std::to_string(m.raw) +
            ", device time " + std::to_string(m.deviceTimeMs) + " ms, " + statusText(m.status)};
}

Lines describeBatch(Payload payload) {
    const auto batch = MeasurementCodec::decodeBatch(payload, {});
    Lines lines;
    // The count comes first, then one line for each reading in the order the codec returned them.
    lines.push_back("  " + std::to_string(batch.size()) + " readings");
    for (const auto& m : batch) {
        lines.push_back("  channel " + std::to_string(m.channel) + ": raw " +
                        std::to_string(m.raw) + ", device time " + std::to_string(m.deviceTimeMs) +
                        " ms, " + statusText(m.status));
    }
    return lines;
}

std::string channelLine(const ChannelDescriptor& c) {
    // A unit without a symbol is spelled out as "no unit", so the sentence does not end up with a
    // gap.
    const std::string unit = symbol(c.unit).empty() ? "no unit" : std::string(symbol(c.unit));
    std::string line = "  channel " + std::to_string(c.channel);
    if (!c.name.empty()) {
        line += " \"" + c.name + "\"";
    }
    // The resolution is divided by scale() before it is formatted, whereas minValue() and
    // maxValue() are handed to formatValue as they are.
    line += ": " + std::string(label(c.kind)) + " in " + unit + ", decimals " +
            std::to_string(c.decimals) + ", range " + c.formatValue(c.minValue()) + " to " +
            c.formatValue(c.maxValue()) + ", resolution " +
            c.formatValue(c.resolution / c.scale()) + ", flags " + hex(c.flags, 2);
    // Puts two of the flag bits into words, giving "(zeroable, primary)" when both are set. The
    // hex value before it shows the full flags, so bits without a word here remain visible.
    std::string roles;
    if ((c.flags & ChannelDescriptor::flagZeroable) != 0) {
        roles = "zeroable";
    }
    if ((c.flags & ChannelDescriptor::flagPrimary) != 0) {
        roles += roles.empty() ? "primary" : ", primary";
    }
    if (!roles.empty()) {
        line += " (" + roles + ")";
    }
    return line + ", auxiliary " + hex(c.auxiliary, 4);
}

Lines describeInfo(Payload payload) {
    const DeviceInfo info = InfoMessage::decode(payload);
    Lines lines;
    lines.push_back("  device: " + info.displayName() + ", class " +
                    std::to_string(info.deviceClassId) + " (" +
                    std::string(label(info.deviceClass())) + "), version " +
                    std::to_string(info.versionMajor) + "." + std::to_string(info.versionMinor));
    // The table points into info, which lives to the end of this function, so no text is copied to
    // build it. Empty texts get no line.
    const std::array<std::pair<const char*, const std::string*>, 6> texts{{
        {"model", &info.model},
        {"name", &info.name},
        {"serial number", &info.serialNumber},
        {"firmware", &info.firmwareVersion},
        {"hardware", &info.hardware},
        {"manufacturer", &info.manufacturer},
    }};
    for (const auto& [name, text] : texts) {
        if (!text->empty()) {
            lines.push_back("  " + std::string(name) + ": " + *text);
        }
    }
    // Either battery value may be absent. Both give, for example, "85 %, 3700 mV", one alone
    // stands without a comma, and neither leaves the line out. The test is for presence and not
    // for zero, so an empty battery is still shown as "0 %".
    std::string battery = info.batteryPercent ? std::to_string(*info.batteryPercent) + " %" : "";
    if (info.batteryMillivolts) {
        battery += (battery.empty() ? "" : ", ") + std::to_string(*info.batteryMillivolts) + " mV";
    }
    if (!battery.empty()) {
        lines.push_back("  battery: " + battery);
    }
    lines.push_back("  capabilities " + hex(info.capabilities, 8) + ", uptime " +
                    std::to_string(info.uptimeSeconds) + " s, rates: max " +
                    std::to_string(info.maxSampleRateHz) + " Hz, default " +
                    std::to_string(info.defaultSampleRateHz) + " Hz");
    for (const auto& channel : info.channels) {
        lines.push_back(channelLine(channel));
    }
    // Items that InfoMessage leaves in extraTlvs are dumped as hex under their tag, so they are
    // not lost from the description.
    for (const auto& [tag, value] : info.extraTlvs) {
        lines.push_back("  item " + hex(tag, 2) + ": " +
                        (value.empty() ? std::string("(empty)") : formatHex(value)));
    }
    return lines;
}

Lines describeStreamRequest(Payload payload) {
    // Each read moves the reader forward, so the order of these statements is the field order of
    // the payload: two bytes of channels, one for start or stop, two of rate.
    ByteReader reader(payload);
    const std::uint16_t channels = reader.readU16();
    const bool start = reader.readU8() != 0;
    const std::uint16_t rate = reader.readU16();
    return {"  " + std::string(start ? "start" : "stop") + " streaming, channels " +
            hex(channels, 4) + ", rate " +
            (rate == 0 ? std::string("device default") : std::to_string(rate) + " Hz")};
}

Lines describeStreamState(Payload payload) {
    const StreamState state = CommandCodec::decodeStreamState(payload);
    return {"  streaming " + std::string(state.streaming ? "on" : "off") + ", " +
            std::to_string(state.rateHz) + " Hz"};
}

Lines describeZeroResult(Payload payload) {
    const ZeroResult result = CommandCodec::decodeZeroResult(payload);
    // Serves as the meaning of a status code the switch does not list; the number is printed
    // beside it, so such codes can still be told apart.
    const char* meaning = "failed";
    switch (result.status) {
        case ZeroResult::done:
            meaning = "done";
            break;
        case ZeroResult::deviceBusy:
            meaning = "device busy";
            break;
        case ZeroResult::notStable:
            meaning = "reading not stable";
            break;
        case ZeroResult::notZeroable:
            meaning = "channel cannot be zeroed";
            break;
        case ZeroResult::offsetOutOfRange:
            meaning = "offset outside the zeroable range";
            break;
        default:
            break;
    }
    return {"  zero result: status " + std::to_string(result.status) + " (" + meaning + ")"};
}

Lines describePing(Payload payload, bool response) {
    ByteReader reader(payload);
    std::string line = "  value " + std::to_string(reader.readU32());
    // The device clock is read only for a response. A request ends after its four-byte value, so
    // there would be nothing left to read.
    if (response) {
        line += ", device clock " + std::to_string(reader.readU32()) + " ms";
    }
    return {line};
}

Lines describeTimeSync(Payload payload, bool response) {
    ByteReader reader(payload);
    // The reader yields the echo as a signed number; the wire field is unsigned.
    const auto value = static_cast<std::uint64_t>(reader.readU64());
    std::string line = "  value " + std::to_string(value);
    // As with a ping, the clock follows the value in a response only, but here the value takes
    // eight bytes.
    if (response) {
        line += ", device clock " + std::to_string(reader.readU32()) + " ms";
    }
    return {line};
}

Lines describeNack(Payload payload) {
    const NackMessage nack = CommandCodec::decodeNack(payload);
    // The type and sequence number come from the payload and name the message that was refused,
    // not the frame that carries the refusal.
    return {"  refused " + MessageType::label(nack.messageType) + " seq " +
            std::to_string(nack.seq) + ": " +
            std::string(label(protocolErrorFromCode(nack.errorCode))) + " (error " +
            hex(nack.errorCode, 2) + ")"};
}

Lines describeEvent(Payload payload) {
    const SensorEvent event = CommandCodec::decodeEvent(payload);
    return {"  event " + hex(event.code, 2) + ": " + event.label()};
}

Lines describePayload(const SensorFrame& message) {
    const auto payload = message.payload();
    const bool response = (message.flags() & SensorFrame::flagResponse) != 0;
    switch (message.type()) {
        case MessageType::info:
            // An empty payload without the response flag is the request. A payload without that
            // flag is still decoded as device information.
            if (!response && payload.empty()) {
                return {"  device information request"};
            }
            return describeInfo(payload);
        case MessageType::measurement:
            return describeMeasurement(payload);
        case MessageType::measurementBatch:
            return describeBatch(payload);
        case MessageType::setStream:
            return response ? describeStreamState(payload) : describeStreamRequest(payload);
        case MessageType::zero:
            if (response) {
                return describeZeroResult(payload);
            }
            return {"  zero channel " + std::to_string(ByteReader(payload).readU8())};
        case MessageType::identify:
            // The decoded result is discarded, but the call still matters: a ProtocolException
            // from it reaches describeMessage, which then reports the payload instead of an
            // acknowledgement.
            if (response) {
                (void)CommandCodec::decodeIdentifyResult(payload);
                return {"  identify acknowledged"};
            }
            return {"  identify request"};
        case MessageType::ping:
            return describePing(payload, response);
        case MessageType::timeSync:
            return describeTimeSync(payload, response);
        case MessageType::nack:
            return describeNack(payload);
        case MessageType::event:
            return describeEvent(payload);
        default:
            // Other types give no lines, so the decode command prints just the frame's own text
            // for them.
            return {};
    }
}

}  // namespace

std::vector<std::string> describeMessage(const SensorFrame& message) {
    const std::uint8_t refused = SensorFrame::flagResponse | SensorFrame::flagError;
    // Both flags must be set. The payload then holds an error code instead of the type's normal
    // content, so this has to be settled before describePayload.
    if ((message.flags() & refused) == refused) {
        const std::uint8_t error = CommandCodec::decodeErrorCode(message.payload());
        return {"  refused: " + std::string(label(protocolErrorFromCode(error))) + " (error " +
                hex(error, 2) + ")"};
    }
    try {
        return describePayload(message);
    } catch (const ProtocolException& e) {
        // The frame itself was valid, so a payload that cannot be decoded becomes a line of output
        // and does not affect the exit status of the decode command.
        return {"  cannot decode " + MessageType::label(message.type()) + ": " + e.what()};
    }
}

}  // namespace quorvel::cli
