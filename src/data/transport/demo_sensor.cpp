/*
 * Simulates the device end of the sensor protocol on an event loop. Written bytes are decoded and
 * reassembled into a request, which is answered through the control callback by a coroutine that
 * fragments the payload and pauses between frames. A stream request also starts a self-rearming
 * timer whose readings bypass that path and go out as single frames through the measurement
 * callback. Timers, the coroutine and the request handler share the stopped and streaming flags,
 * so stopping ends all output for good. The object must be owned by a shared_ptr before it sends
 * any message.
 */
#include "data/transport/demo_sensor.h"

#include <algorithm>
#include <cmath>

#include "base/delay.h"
#include "domain/protocol/byte_reader.h"
#include "domain/protocol/byte_writer.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/frame_codec.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/protocol_error.h"
#include "domain/protocol/sensor_frame.h"

namespace quorvel {

namespace {

// FNV-1a: a stable seed, so each serial number gets its own noise on every platform.
std::uint32_t seedFor(const std::string& serialNumber) {
    std::uint32_t hash = 2166136261U;
    for (const char c : serialNumber) {
        // The cast matters where char is signed: byte 0xE4 must enter the hash as 228, not
        // sign-extended to 0xFFFFFFE4, or the seed would differ between platforms.
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619U;
    }
    return hash;
}

}  // namespace

// The seed and the initial rate are read from the member spec_, because the parameter has already
// been moved from. This relies on spec_ being declared before random_ and rateHz_.
DemoSensor::DemoSensor(EventLoop& loop, DemoSpec spec, int maxFramePayload, Send sendControl,
                       Send sendMeasurement)
    : loop_(loop),
      spec_(std::move(spec)),
      maxFramePayload_(maxFramePayload),
      sendControl_(std::move(sendControl)),
      sendMeasurement_(std::move(sendMeasurement)),
      reassembler_(loop),
      random_(seedFor(spec_.serialNumber)),
      connectedAt_(loop.now()),
      rateHz_(spec_.defaultRateHz) {}

std::uint32_t DemoSensor::elapsedMs() const {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(loop_.now() - connectedAt_);
    // Keeps the low 32 bits, so the device clock wraps to 0 after about 49.7 days.
    return static_cast<std::uint32_t>(elapsed.count());
}

DeviceInfo DemoSensor::info() const {
    DeviceInfo info;
    info.versionMajor = 1;
    info.versionMinor = 0;
    info.model = spec_.model;
    info.name = spec_.name;
    info.serialNumber = spec_.serialNumber;
    info.firmwareVersion = "1.0.0-demo";
    info.hardware = "CH592";
    info.manufacturer = "PELZAR";
    info.deviceClassId = spec_.deviceClassId;
    info.capabilities = 77;
    info.batteryPercent = 86;
    info.batteryMillivolts = 4020;
    info.uptimeSeconds = elapsedMs() / 1000;
    info.maxSampleRateHz = maxRateHz;
    info.defaultSampleRateHz = spec_.defaultRateHz;
    ChannelDescriptor channel;
    channel.channel = 0;
    channel.kind = spec_.kind;
    channel.unit = spec_.unit;
    channel.decimals = spec_.decimals;
    channel.flags = ChannelDescriptor::flagZeroable | ChannelDescriptor::flagPrimary;
    channel.rawMin = spec_.rawMin;
    channel.rawMax = spec_.rawMax;
    channel.resolution = 1;
    channel.auxiliary = 500;
    channel.name = spec_.channelName;
    info.channels.push_back(std::move(channel));
    return info;
}

void DemoSensor::subscribe() {
    if (subscribed_ || stopped_) {
        return;
    }
    subscribed_ = true;
    // The message is built when the timer fires, so its uptime is that of sending, not of
    // subscribing.
    infoTimer_ = loop_.startTimer(infoDelay, [this] {
        if (!stopped_) {
            startWithoutWaiting(sendMessage(MessageType::info, InfoMessage::encode(info())));
        }
    });
}

void DemoSensor::stop() {
    // Cancelling the two timers does not reach a message waiting between fragments; that one ends
    // when it sees this flag, which is never cleared.
    stopped_ = true;
    streaming_ = false;
    streamTimer_.cancel();
    infoTimer_.cancel();
}

void DemoSensor::receiveControl(std::span<const std::uint8_t> bytes) {
    if (stopped_) {
        return;
    }
    // Nothing is answered until the reassembler returns a complete message.
    if (const auto request = reassembler_.add(SensorFrameView::decode(bytes))) {
        // Copied: answering runs the link, which may feed this reassembler again.
        answer(SensorFrame(*request));
    }
}

void DemoSensor::answer(const SensorFrame& request) {
    const auto seq = request.seq();
    const auto respond = [&](std::uint8_t type, Bytes payload) {
        // The answer repeats the request's sequence number, which ties it to that request.
        startWithoutWaiting(sendMessage(type, std::move(payload), true, seq));
    };
    ByteReader reader(request.payload());
    ByteWriter writer;
    switch (request.type()) {
        case MessageType::info:
            respond(MessageType::info, InfoMessage::encode(info()));
            break;
        case MessageType::setStream:
            respond(MessageType::setStream, handleStream(request.payload()));
            break;
        case MessageType::zero:
            // The channel is read before anything is sent, so a request that is too short throws
            // without an answer.
            respond(MessageType::zero,
                    CommandCodec::encodeZeroResult(reader.readU8(), {.status = ZeroResult::done}));
            break;
        case MessageType::timeSync:
            writer.u64(reader.readU64());
            writer.u32(elapsedMs());
            respond(MessageType::timeSync, writer.takeBytes());
            break;
        case MessageType::identify:
            respond(MessageType::identify, CommandCodec::encodeIdentifyResult());
            break;
        case MessageType::ping:
            writer.u32(reader.readU32());
            writer.u32(elapsedMs());
            respond(MessageType::ping, writer.takeBytes());
            break;
        default:
            // Unlike the other answers, this goes out as a non-response with sequence number 0;
            // the rejected type and sequence number travel in the payload.
            startWithoutWaiting(
                sendMessage(MessageType::nack,
                            CommandCodec::encodeNack({.errorCode = code(ProtocolError::unknownType),
                                                      .messageType = request.type(),
                                                      .seq = seq})));
            break;
    }
}

// Reads all fields before changing any state, so a short request leaves a running stream as it
// was. The channel mask is only echoed, and the answer carries the rate in effect: a request for
// 250 is answered with 100.
DemoSensor::Bytes DemoSensor::handleStream(std::span<const std::uint8_t> payload) {
    ByteReader reader(payload);
    const auto channelMask = reader.readU16();
    const auto enable = reader.readU8();
    const auto requestedRate = reader.readU16();
    const int rate = requestedRate == 0 ? std::clamp<int>(spec_.defaultRateHz, 1, maxRateHz)
                                        : std::clamp<int>(requestedRate, 1, maxRateHz);
    if (enable == 1) {
        // A start while streaming at another rate begins the new rate's schedule.
        if (!streaming_ || rate != rateHz_) {
            streaming_ = true;
            rateHz_ = rate;
            startMeasurements();
        }
    } else {
        streaming_ = false;
        streamTimer_.cancel();
    }
    return CommandCodec::encodeStreamState(
        {.streaming = streaming_, .rateHz = static_cast<std::uint16_t>(rateHz_)}, channelMask);
}

void DemoSensor::startMeasurements() {
    streamStartedAt_ = loop_.now();
    readingsSent_ = 0;
    // Reading 0 goes out at once, within the request, and so ahead of the answer to the start.
    emitMeasurement();
    scheduleNextMeasurement();
}

void DemoSensor::scheduleNextMeasurement() {
    ++readingsSent_;
    // Multiplying before dividing keeps rounding from adding up over readings. At 10 Hz reading 2
    // is due 200 ms after the start; if reading 1 ran late at 130 ms, the wait is 70 ms.
    const EventLoop::Duration sinceStart =
        EventLoop::Duration(std::chrono::seconds(1)) * readingsSent_ / rateHz_;
    const auto due =
        streamStartedAt_ + std::chrono::duration_cast<EventLoop::Clock::duration>(sinceStart);
    // An overdue reading gets a zero wait, so missed readings are caught up, not skipped.
    const auto wait = std::max(EventLoop::Duration::zero(),
                               std::chrono::duration_cast<EventLoop::Duration>(due - loop_.now()));
    streamTimer_ = loop_.startTimer(wait, [this] {
        if (streaming_ && !stopped_) {
            emitMeasurement();
            scheduleNextMeasurement();
        }
    });
}

void DemoSensor::emitMeasurement() {
    if (stopped_ || !streaming_) {
        return;
    }
    const double t = elapsedMs();
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    // The sine repeats about every 17 s, and the noise term lies between -noise and +noise.
    const double value = spec_.baseValue + spec_.amplitude * std::sin(t / 1000.0 / 2.7) +
                         (r - 0.5) * 2.0 * spec_.noise;
    const auto raw = static_cast<std::int64_t>(std::round(value * 100.0));
    std::uint8_t status = 0;
    // The status is taken before clamping, so a limited value is still marked: with a rawMax of
    // 3000, 30.05 gives 3005 and is sent as 3000, over range.
    if (raw > spec_.rawMax) {
        status = Measurement::statusOverRange;
    } else if (raw < 0) {
        status = Measurement::statusUnderRange;
    }
    Measurement measurement;
    measurement.channel = 0;
    measurement.raw = static_cast<std::int32_t>(std::clamp<std::int64_t>(raw, 0, spec_.rawMax));
    measurement.deviceTimeMs = elapsedMs();
    measurement.status = status;
    const SensorFrame frame(MessageType::measurement, SensorFrame::flagStart | SensorFrame::flagEnd,
                            0, MeasurementCodec::encode(measurement));
    sendMeasurement_(frame.encode());
}

Task<void> DemoSensor::sendMessage(std::uint8_t type, Bytes payload, bool response,
                                   std::uint8_t seq) {
    // Keeps the device alive across the waits below, even if its owner releases it meanwhile.
    auto self = shared_from_this();
    const std::vector<SensorFrame> frames =
        FrameCodec::fragment(maxFramePayload_, payload, seq, type, response);
    // Gaps only between frames: a sent message leaves no timer behind for the loop to run.
    for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
        if (frame != frames.begin()) {
            co_await delay(loop_, fragmentGap);
        }
        // Checked after each wait and before each frame, since the device may be stopped during
        // the gap or by the callback itself; the remaining fragments are then dropped.
        if (stopped_) {
            co_return;
        }
        sendControl_(frame->encode());
    }
}

}  // namespace quorvel
