#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/broadcast.h"
#include "base/completer.h"
#include "base/event_loop.h"
#include "base/subscription.h"
#include "base/task.h"
#include "base/timer.h"
#include "data/transport/sensor_link.h"
#include "domain/models/device_info.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/frame_reassembler.h"
#include "domain/protocol/frame_stream_parser.h"
#include "domain/protocol/measurement.h"
#include "domain/protocol/protocol_exception.h"
#include "domain/protocol/sensor_frame.h"
#include "domain/protocol/sensor_frame_view.h"

namespace quorvel {

// Speaks the protocol with one connected sensor over its link: turns the link's byte streams into
// messages, matches answers and NACKs to requests by sequence number, times every request out
// after three seconds, and republishes what the sensor reports on six queued outputs.
//
// Owned by a shared_ptr (its coroutines keep it alive while they wait). It owns its link.
class SensorSession : public std::enable_shared_from_this<SensorSession> {
public:
    static constexpr std::chrono::seconds requestTimeout{3};

    // Listens to the link's three streams at once; sends nothing.
    SensorSession(EventLoop& loop, std::shared_ptr<SensorLink> link);
    SensorSession(const SensorSession&) = delete;
    SensorSession& operator=(const SensorSession&) = delete;
    ~SensorSession() = default;

    // Enables notifications, reads the device information and starts streaming; runs once.
    Task<void> initialize();
    Task<DeviceInfo> getInfo();
    Task<StreamState> startStream();
    Task<StreamState> stopStream();
    Task<IdentifyResult> identify();
    // A non-zero status is a normal result, not a failure.
    Task<ZeroResult> zero(int channel);
    // Fails what is pending, closes the outputs and disposes the link; only the first call acts.
    Task<void> dispose();

    // The latest description; the default one until the sensor answers.
    [[nodiscard]] const DeviceInfo& info() const noexcept { return info_; }
    [[nodiscard]] const std::optional<StreamState>& streamState() const noexcept {
        return streamState_;
    }
    [[nodiscard]] bool isConnected() const noexcept { return connected_; }
    [[nodiscard]] bool isDisposed() const noexcept { return disposed_; }
    [[nodiscard]] std::size_t pendingRequestCount() const noexcept { return pending_.size(); }

    Broadcast<Measurement>& measurements() { return measurements_; }
    Broadcast<DeviceInfo>& infoUpdates() { return infoUpdates_; }
    Broadcast<StreamState>& streamStates() { return streamStates_; }
    Broadcast<SensorEvent>& events() { return events_; }
    // Failures that belong to no request.
    Broadcast<ProtocolException>& errors() { return errors_; }
    Broadcast<bool>& connectionChanges() { return connectionChanges_; }

private:
    using Bytes = SensorLink::Bytes;

    struct PendingRequest {
        std::uint8_t type;
        Completer<SensorFrame> completion;
        Timer timeout;
    };

    // Per channel: control and measurement bytes never share a parser or a reassembler.
    struct Inbound {
        explicit Inbound(const EventLoop& loop) : reassembler(loop) {}
        FrameStreamParser parser;
        FrameReassembler reassembler;
        void reset() {
            parser.reset();
            reassembler.reset();
        }
        // Hands each whole message that `chunk` completes to `handle`. The message borrows its
        // payload from the parser or the reassembler, valid during the call only.
        template <typename Handle>
        void forEachMessage(const Bytes& chunk, Handle handle) {
            for (const auto& frame : parser.add(chunk)) {
                if (const auto message = reassembler.add(frame)) {
                    handle(*message);
                }
            }
        }
    };

    Task<SensorFrame> request(std::uint8_t type, std::vector<std::uint8_t> payload);
    Task<void> writeRequest(std::uint8_t seq, std::uint8_t type, std::vector<std::uint8_t> payload,
                            Completer<SensorFrame> completion);
    Task<StreamState> setStream(bool enable);

    void onControlBytes(const Bytes& chunk);
    void onMeasurementBytes(const Bytes& chunk);
    void onLinkConnection(bool connected);
    void onTransportError(const std::exception_ptr& error);
    void handleControlMessage(const SensorFrameView& message);
    void handleResponse(const SensorFrameView& message);
    void handleNack(const SensorFrameView& message);
    void handleMeasurementMessage(const SensorFrameView& message);
    void onTimeout(std::uint8_t seq);
    void setConnected(bool connected);
    void failAllPending(const ProtocolException& failure);
    static void failIfOpen(Completer<SensorFrame>& completion, const ProtocolException& failure);

    EventLoop& loop_;
    std::shared_ptr<SensorLink> link_;
    Inbound control_;
    Inbound measurement_;
    std::map<std::uint8_t, PendingRequest> pending_;
    DeviceInfo info_;
    std::optional<StreamState> streamState_;
    std::uint8_t nextSeq_ = 0;
    bool connected_ = false;
    bool initialized_ = false;
    bool disposed_ = false;

    Broadcast<Measurement> measurements_;
    Broadcast<DeviceInfo> infoUpdates_;
    Broadcast<StreamState> streamStates_;
    Broadcast<SensorEvent> events_;
    Broadcast<ProtocolException> errors_;
    Broadcast<bool> connectionChanges_;

    Subscription controlSubscription_;
    Subscription measurementSubscription_;
    Subscription connectionSubscription_;
};

}  // namespace quorvel
