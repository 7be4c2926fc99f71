#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/sensor_controller.h"
#include "data/sensor_session.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"
#include "tests/support/scripted_link.h"

namespace quorvel {

// One sensor controller whose device is played by the test: it answers the start-up with the
// description and stream state it is given, or not at all.
class ScriptedSensor {
public:
    ScriptedSensor(ManualEventLoop& loop, DiscoveredSensor sensor)
        : loop_(loop),
          session_(std::make_shared<SensorSession>(loop, link_)),
          controller_(std::make_shared<SensorController>(std::move(sensor), session_)) {}
    ScriptedSensor(const ScriptedSensor&) = delete;
    ScriptedSensor& operator=(const ScriptedSensor&) = delete;
    ~ScriptedSensor() {
        controller_->dispose();
        loop_.runUntilIdle();
    }

    [[nodiscard]] const std::shared_ptr<SensorController>& controller() const {
        return controller_;
    }
    [[nodiscard]] testing::ScriptedLink& link() const { return *link_; }
    [[nodiscard]] const std::shared_ptr<SensorSession>& session() const { return session_; }

    // Answers the description request, then the stream request with `streaming` at `rateHz`.
    void start(const DeviceInfo& info, bool streaming = true, std::uint16_t rateHz = 10) {
        startWithoutWaiting(controller_->initialize());
        reply(MessageType::info, InfoMessage::encode(info));
        reply(MessageType::setStream,
              CommandCodec::encodeStreamState({.streaming = streaming, .rateHz = rateHz}));
    }

    // Leaves the description request unanswered until it times out.
    void failStartUp() {
        startWithoutWaiting(controller_->initialize());
        loop_.advance(std::chrono::seconds(3));
    }

    // Answers the last request the device received.
    void reply(std::uint8_t type, std::vector<std::uint8_t> payload) {
        link_->answerLast(type, std::move(payload));
        loop_.runUntilIdle();
    }

    // One reading of `raw` counts with `status` bits on `channel`.
    void measure(std::uint8_t channel, std::int32_t raw, std::uint8_t status = 0) {
        link_->receiveMeasurement(testing::frameBytes(
            MessageType::measurement, testing::singleFrame, 0,
            MeasurementCodec::encode({.channel = channel, .raw = raw, .status = status})));
        loop_.runUntilIdle();
    }

    void reportConnection(bool connected) {
        link_->reportConnection(connected);
        loop_.runUntilIdle();
    }

private:
    ManualEventLoop& loop_;
    std::shared_ptr<testing::ScriptedLink> link_ = std::make_shared<testing::ScriptedLink>();
    std::shared_ptr<SensorSession> session_;
    std::shared_ptr<SensorController> controller_;
};

}  // namespace quorvel
