/*
 * Turns the outputs of one sensor session into state that screens can read. Commands go to the
 * session and store their outcome in the state and error fields, which the subscriptions made in
 * the constructor update as well. A device description decides which channels have a reading, and
 * measurements then feed those readings. Command coroutines hold a shared_ptr to the controller
 * across their waits, so it must already be owned by one. dispose() cancels the subscriptions and
 * ends the session.
 */
#include "data/sensor_controller.h"

#include <algorithm>

#include "data/failure_text.h"
#include "data/transport/sensor_transport_exception.h"

namespace quorvel {

namespace {

// What the user reads about a failure: protocol and transport failures carry complete Chinese
// sentences; anything else is an unexpected failure.
std::string describeFailure(const std::exception_ptr& failure) {
    // Rethrowing is how the type of a stored exception is found. The pointer must not be null,
    // because std::rethrow_exception has no defined behaviour for that.
    try {
        std::rethrow_exception(failure);
    } catch (const ProtocolException& error) {
        return error.message();
    } catch (const SensorTransportException& error) {
        return error.message();
    } catch (...) {
        return "操作失败：" + failureText(failure);
    }
}

// Expects a status other than 0, which zero() treats as success. Status 3, for example, makes
// lastError_ "校零失败：该通道不支持校零".
std::string zeroFailureReason(int status) {
    switch (status) {
        case 1:
            return "设备忙，请稍后重试";
        case 2:
            return "读数不稳定，请等待稳定后重试";
        case 3:
            return "该通道不支持校零";
        case 4:
            return "超出可校零范围";
        default:
            return "校零失败";
    }
}

}  // namespace

// info_ is read through session_, since the parameter has been moved from by then; this relies on
// session_ being declared before info_. No readings exist yet: onInfo() creates them, and
// measurements that come earlier are dropped.
SensorController::SensorController(DiscoveredSensor sensor, std::shared_ptr<SensorSession> session)
    : sensor_(std::move(sensor)), session_(std::move(session)), info_(session_->info()) {
    measurementSubscription_ = session_->measurements().listen(
        [this](const Measurement& measurement) { onMeasurement(measurement); });
    infoSubscription_ =
        session_->infoUpdates().listen([this](const DeviceInfo& info) { onInfo(info); });
    streamSubscription_ = session_->streamStates().listen(
        [this](const StreamState& streamState) { onStreamState(streamState); });
    // The event's content is not used here; it only makes the listeners look again.
    eventSubscription_ =
        session_->events().listen([this](const SensorEvent&) { notifyListeners(); });
    errorSubscription_ =
        session_->errors().listen([this](const ProtocolException& error) { onError(error); });
    connectionSubscription_ = session_->connectionChanges().listen(
        [this](const bool& connected) { onConnectionChange(connected); });
}

Task<void> SensorController::initialize() {
    if (disposed_) {
        co_return;
    }
    auto self = shared_from_this();
    state_ = SensorConnectionState::connecting;
    lastError_.reset();
    notifyListeners();
    try {
        co_await session_->initialize();
        // The session reports its stream state in a later step; take it now, as the state does.
        streamState_ = session_->streamState();
        // An empty stream state counts as not streaming, so the sensor ends up connected.
        state_ = streamState_ && streamState_->streaming ? SensorConnectionState::streaming
                                                         : SensorConnectionState::connected;
    } catch (...) {
        state_ = SensorConnectionState::error;
        lastError_ = describeFailure(std::current_exception());
    }
    notifyListeners();
}

Task<void> SensorController::startStream() {
    auto self = shared_from_this();
    try {
        streamState_ = co_await session_->startStream();
        // Set only after the session has answered; a failed start leaves the state as it was and
        // reports through lastError_.
        state_ = SensorConnectionState::streaming;
        lastError_.reset();
    } catch (...) {
        lastError_ = describeFailure(std::current_exception());
    }
    notifyListeners();
}

Task<void> SensorController::stopStream() {
    auto self = shared_from_this();
    try {
        streamState_ = co_await session_->stopStream();
        state_ = SensorConnectionState::connected;
    } catch (...) {
        lastError_ = describeFailure(std::current_exception());
    }
    notifyListeners();
}

Task<void> SensorController::identify() {
    auto self = shared_from_this();
    try {
        co_await session_->identify();
    } catch (...) {
        lastError_ = describeFailure(std::current_exception());
    }
    notifyListeners();
}

Task<ZeroResult> SensorController::zero(int channel) {
    auto self = shared_from_this();
    std::exception_ptr failure;
    ZeroResult result{};
    try {
        result = co_await session_->zero(channel);
    } catch (...) {
        failure = std::current_exception();
    }
    // Listeners are told before the failure is passed on, so lastError() already holds the text
    // when the caller handles the exception.
    if (failure) {
        lastError_ = describeFailure(failure);
        notifyListeners();
        std::rethrow_exception(failure);
    }
    // A refusal by the device is not an exception: the result is returned with its non-zero
    // status, and the caller has to check it. On success the channel's history is cleared, so
    // values from before and after the zeroing do not mix.
    if (result.status == 0) {
        if (auto* reading = readingFor(channel)) {
            reading->clearHistory();
        }
        lastError_.reset();
    } else {
        lastError_ = "校零失败：" + zeroFailureReason(result.status);
    }
    notifyListeners();
    co_return result;
}

void SensorController::dispose() {
    if (disposed_) {
        return;
    }
    // Set before anything is torn down, so a nested call returns at once. The subscriptions go
    // before the session ends, which keeps its last outputs from reaching this object.
    disposed_ = true;
    measurementSubscription_.cancel();
    infoSubscription_.cancel();
    streamSubscription_.cancel();
    eventSubscription_.cancel();
    errorSubscription_.cancel();
    connectionSubscription_.cancel();
    startWithoutWaiting(session_->dispose());
    disposeListeners();
}

void SensorController::setAlias(std::optional<int> alias) {
    // The repository assigns aliases to its whole list at once; sensors whose number stays the
    // same do not notify.
    if (alias == alias_) {
        return;
    }
    alias_ = alias;
    notifyListeners();
}

// The pointers lead into readingsByChannel_. A description that adds or drops a channel can
// invalidate them, so fetch them again after a change instead of keeping them.
std::vector<const ChannelReading*> SensorController::readings() const {
    std::vector<const ChannelReading*> sorted;
    sorted.reserve(readingsByChannel_.size());
    for (const auto& reading : readingsByChannel_) {
        sorted.push_back(&reading);
    }
    std::ranges::sort(sorted, {},
                      [](const ChannelReading* reading) { return reading->descriptor().channel; });
    return sorted;
}

const ChannelReading* SensorController::primaryReading() const {
    const auto flagged = std::ranges::find_if(readingsByChannel_, [](const ChannelReading& r) {
        return (r.descriptor().flags & ChannelDescriptor::flagPrimary) != 0;
    });
    if (flagged != readingsByChannel_.end()) {
        return &*flagged;
    }
    // Without a flag the lowest channel number wins: channels described in the order 2, 0, 1 give
    // channel 0.
    const auto sorted = readings();
    return sorted.empty() ? nullptr : sorted.front();
}

std::string SensorController::displayName() const {
    auto name = info_.displayName();
    if (alias_) {
        name += " " + std::to_string(*alias_);
    }
    return name;
}

void SensorController::onConnectionChange(bool connected) {
    if (disposed_) {
        return;
    }
    if (connected) {
        // A link that comes up changes only these two states. Streaming already implies a link,
        // and a failed initialization stays visible as an error.
        if (state_ == SensorConnectionState::disconnected ||
            state_ == SensorConnectionState::connecting) {
            state_ = SensorConnectionState::connected;
        }
    } else {
        state_ = SensorConnectionState::disconnected;
        lastError_ = "传感器连接已断开";
    }
    notifyListeners();
}

void SensorController::onStreamState(const StreamState& streamState) {
    streamState_ = streamState;
    if (streamState.streaming) {
        // A stopped stream takes back only the streaming state, so it cannot turn an error or a
        // disconnection into connected.
        state_ = SensorConnectionState::streaming;
    } else if (state_ == SensorConnectionState::streaming) {
        state_ = SensorConnectionState::connected;
    }
    notifyListeners();
}

void SensorController::onInfo(const DeviceInfo& info) {
    info_ = info;
    synchronizeChannels();
    notifyListeners();
}

void SensorController::onMeasurement(const Measurement& measurement) {
    auto* reading = readingFor(measurement.channel);
    if (reading == nullptr) {
        return;
    }
    reading->add(measurement);
    lastUpdated_ = measurement.receivedAt;
    // A measurement proves that data flows, even if no stream state has said so. In the
    // connecting, error and disconnected states it updates the reading but not the state.
    if (state_ == SensorConnectionState::connected || state_ == SensorConnectionState::streaming) {
        state_ = SensorConnectionState::streaming;
    }
    notifyListeners();
}

void SensorController::onError(const ProtocolException& error) {
    lastError_ = error.message();
    notifyListeners();
}

// Matches the readings to info_ by channel number. With readings for 0 and 1 and a description of
// 1 and 2, channel 2 is added, 0 is dropped and 1 keeps its reading and history. A number
// described twice gets one reading, from its first descriptor.
void SensorController::synchronizeChannels() {
    for (const auto& descriptor : info_.channels) {
        if (readingFor(descriptor.channel) == nullptr) {
            readingsByChannel_.emplace_back(descriptor);
        }
    }
    std::erase_if(readingsByChannel_, [this](const ChannelReading& reading) {
        return std::ranges::none_of(info_.channels, [&](const ChannelDescriptor& descriptor) {
            return descriptor.channel == reading.descriptor().channel;
        });
    });
}

void SensorController::resetMinMax(int channel) {
    if (auto* reading = readingFor(channel)) {
        reading->resetTrendMinMax();
        notifyListeners();
    }
}

// Returns nullptr for a channel that is not described. The pointer must not be kept across
// synchronizeChannels(), which may move the readings.
ChannelReading* SensorController::readingFor(int channel) {
    const auto found = std::ranges::find_if(readingsByChannel_, [channel](const ChannelReading& r) {
        return r.descriptor().channel == channel;
    });
    return found == readingsByChannel_.end() ? nullptr : &*found;
}

}  // namespace quorvel
