#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/observable.h"
#include "base/subscription.h"
#include "base/task.h"
#include "data/sensor_connection_state.h"
#include "data/sensor_session.h"
#include "data/transport/discovered_sensor.h"
#include "domain/models/channel_reading.h"
#include "domain/models/device_info.h"

namespace quorvel {

// The screens' view of one connected sensor: its description, one reading per described channel,
// its connection state and the latest failure as a user-facing text. It owns the sensor's
// session and notifies its listeners after every change.
//
// Commands never fail outward (failures end in lastError), except zero(), which also passes the
// failure on. Owned by a shared_ptr.
class SensorController : public Observable, public std::enable_shared_from_this<SensorController> {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Subscribes to the session's six outputs; sends nothing.
    SensorController(DiscoveredSensor sensor, std::shared_ptr<SensorSession> session);

    Task<void> initialize();
    Task<void> startStream();
    Task<void> stopStream();
    Task<void> identify();
    Task<ZeroResult> zero(int channel);
    // Restarts the minimum and maximum of the channel's trend; a change notifies.
    void resetMinMax(int channel);
    void dispose();

    [[nodiscard]] const DiscoveredSensor& sensor() const noexcept { return sensor_; }
    [[nodiscard]] const DeviceInfo& info() const noexcept { return info_; }
    [[nodiscard]] SensorConnectionState state() const noexcept { return state_; }
    [[nodiscard]] const std::optional<StreamState>& streamState() const noexcept {
        return streamState_;
    }
    [[nodiscard]] const std::optional<std::string>& lastError() const noexcept {
        return lastError_;
    }
    [[nodiscard]] const std::optional<TimePoint>& lastUpdated() const noexcept {
        return lastUpdated_;
    }
    [[nodiscard]] bool isDisposed() const noexcept { return disposed_; }

    // Set by the repository to number sensors that share a name; a change notifies.
    [[nodiscard]] std::optional<int> alias() const noexcept { return alias_; }
    void setAlias(std::optional<int> alias);

    // The readings by ascending channel number.
    [[nodiscard]] std::vector<const ChannelReading*> readings() const;
    // The channel flagged primary, else the lowest channel; nullptr without readings.
    [[nodiscard]] const ChannelReading* primaryReading() const;
    // The description's display name, then a blank and the alias when there is one.
    [[nodiscard]] std::string displayName() const;
    [[nodiscard]] std::string modelLabel() const { return info_.modelLabel(); }

private:
    void onConnectionChange(bool connected);
    void onStreamState(const StreamState& streamState);
    void onInfo(const DeviceInfo& info);
    void onMeasurement(const Measurement& measurement);
    void onError(const ProtocolException& error);
    void synchronizeChannels();
    ChannelReading* readingFor(int channel);

    DiscoveredSensor sensor_;
    std::shared_ptr<SensorSession> session_;
    DeviceInfo info_;
    std::optional<int> alias_;
    // In insertion order; the order picks the primary reading when several are flagged.
    std::vector<ChannelReading> readingsByChannel_;
    SensorConnectionState state_ = SensorConnectionState::connecting;
    std::optional<StreamState> streamState_;
    std::optional<std::string> lastError_;
    std::optional<TimePoint> lastUpdated_;
    bool disposed_ = false;

    Subscription measurementSubscription_;
    Subscription infoSubscription_;
    Subscription streamSubscription_;
    Subscription eventSubscription_;
    Subscription errorSubscription_;
    Subscription connectionSubscription_;
};

}  // namespace quorvel
