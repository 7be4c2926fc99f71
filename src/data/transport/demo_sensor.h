#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "base/event_loop.h"
#include "base/task.h"
#include "base/timer.h"
#include "data/transport/demo_spec.h"
#include "domain/models/device_info.h"
#include "domain/protocol/frame_reassembler.h"
#include "domain/protocol/sensor_frame.h"

namespace quorvel {

// The device side of a simulated voltmeter or ammeter: it answers the control frames written to
// it, sends its device information after subscription and, while streaming, measurements at the
// rate its answer to the start named (its default of 10 a second unless told otherwise) with a
// slowly swinging, slightly noisy value. It speaks through two callbacks, so the
// same device serves the in-process link and a real Bluetooth peripheral.
//
// Owned by a shared_ptr (sending a fragmented message waits between frames).
class DemoSensor : public std::enable_shared_from_this<DemoSensor> {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Send = std::function<void(Bytes)>;

    static constexpr auto infoDelay = std::chrono::milliseconds{240};
    static constexpr auto fragmentGap = std::chrono::milliseconds{3};
    static constexpr int maxRateHz = 100;

    // `maxFramePayload` bounds the frames it sends; `sendControl` and `sendMeasurement` receive
    // one encoded frame each.
    DemoSensor(EventLoop& loop, DemoSpec spec, int maxFramePayload, Send sendControl,
               Send sendMeasurement);

    // Starts the unsolicited information message; only the first call acts.
    void subscribe();
    // Handles one written frame. Throws the codec's exception for bytes that are no frame or a
    // request too short for its fields.
    void receiveControl(std::span<const std::uint8_t> frame);
    // Stops timers and pending sends for good.
    void stop();
    // A Bluetooth peripheral learns its link's MTU only after the device exists; later messages
    // use the new limit.
    void setMaxFramePayload(int maxFramePayload) noexcept { maxFramePayload_ = maxFramePayload; }

    [[nodiscard]] const DemoSpec& spec() const noexcept { return spec_; }
    [[nodiscard]] bool isStreaming() const noexcept { return streaming_; }
    // The rate of the running or last stream, in readings a second.
    [[nodiscard]] int rateHz() const noexcept { return rateHz_; }
    [[nodiscard]] bool isSubscribed() const noexcept { return subscribed_; }
    [[nodiscard]] int maxFramePayload() const noexcept { return maxFramePayload_; }
    [[nodiscard]] DeviceInfo info() const;
    // Whole milliseconds since the device was created.
    [[nodiscard]] std::uint32_t elapsedMs() const;

private:
    Task<void> sendMessage(std::uint8_t type, Bytes payload, bool response = false,
                           std::uint8_t seq = 0);
    void answer(const SensorFrame& request);
    Bytes handleStream(std::span<const std::uint8_t> payload);
    void startMeasurements();
    void scheduleNextMeasurement();
    void emitMeasurement();

    EventLoop& loop_;
    DemoSpec spec_;
    int maxFramePayload_;
    Send sendControl_;
    Send sendMeasurement_;
    FrameReassembler reassembler_;
    std::mt19937 random_;
    EventLoop::Clock::time_point connectedAt_;
    // Reading k of a stream is due at streamStartedAt_ + k / rateHz_, so late timers never drift.
    EventLoop::Clock::time_point streamStartedAt_;
    std::int64_t readingsSent_ = 0;
    int rateHz_;
    Timer streamTimer_;
    Timer infoTimer_;
    bool streaming_ = false;
    bool subscribed_ = false;
    bool stopped_ = false;
};

}  // namespace quorvel
