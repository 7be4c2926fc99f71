#pragma once

#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/sensor_controller.h"
#include "data/sensor_session.h"
#include "data/transport/demo_link.h"
#include "data/transport/demo_transport.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"
#include "tests/support/published_models.h"
#include "tests/support/scripted_link.h"

namespace quorvel::testing {

// The application's models published on a root widget, with sensors on a virtual clock: what a
// sensor card needs around it. Animations take no time.
class CardTestBench : public PublishedModels {
public:
    CardTestBench() {
        theme->setMode(ThemeMode::light);
        root.resize(1000, 700);
    }
    CardTestBench(const CardTestBench&) = delete;
    CardTestBench& operator=(const CardTestBench&) = delete;

    ~CardTestBench() {
        for (const auto& sensor : sensors) {
            sensor->dispose();
        }
        loop.runUntilIdle();
    }

    void setEnglish(bool english) { locale->setEnglish(english); }

    // A simulated voltmeter or ammeter, streaming once its start-up is done.
    std::shared_ptr<SensorController> demoSensor(const std::string& id = "demo-voltage-1") {
        auto link = std::make_shared<DemoLink>(loop, DemoTransport::specFor(id));
        auto controller = std::make_shared<SensorController>(
            DemoTransport::demoDeviceFor(ChannelKind::voltage, 1),
            std::make_shared<SensorSession>(loop, link));
        sensors.push_back(controller);
        startWithoutWaiting(controller->initialize());
        loop.advance(std::chrono::milliseconds(400));
        settle();
        return controller;
    }

    // A sensor whose far end is the test: it answers what the test tells it to.
    struct Scripted {
        std::shared_ptr<ScriptedLink> link;
        std::shared_ptr<SensorController> controller;
    };
    Scripted scriptedSensor() {
        auto link = std::make_shared<ScriptedLink>();
        auto controller = std::make_shared<SensorController>(
            DiscoveredSensor{"AA:BB:CC:00:00:01", "PZ-Meter", -50},
            std::make_shared<SensorSession>(loop, link));
        sensors.push_back(controller);
        return {link, controller};
    }

    // Answers the last request the scripted sensor received.
    void reply(const Scripted& sensor, std::uint8_t type, std::vector<std::uint8_t> payload) {
        sensor.link->answerLast(type, std::move(payload));
        settle();
    }

    // Brings a scripted sensor up with `info`, streaming or not.
    void start(const Scripted& sensor, const DeviceInfo& info, bool streaming) {
        startWithoutWaiting(sensor.controller->initialize());
        reply(sensor, MessageType::info, InfoMessage::encode(info));
        reply(sensor, MessageType::setStream, streamAnswer(streaming));
    }

    static std::vector<std::uint8_t> streamAnswer(bool streaming) {
        return CommandCodec::encodeStreamState({.streaming = streaming, .rateHz = 10});
    }

    // One reading of `raw` counts with `status` bits on `channel`.
    void measure(const Scripted& sensor, std::uint8_t channel, std::int32_t raw,
                 std::uint8_t status = 0) {
        sensor.link->receiveMeasurement(frameBytes(
            MessageType::measurement, 0x0C, 0,
            MeasurementCodec::encode({.channel = channel, .raw = raw, .status = status})));
        settle();
    }

    QWidget& root = window;
    std::vector<std::shared_ptr<SensorController>> sensors;
};

// A voltmeter description with one channel 0 from 0 to 20 V in hundredths, with `flags`.
inline DeviceInfo voltmeterInfo(std::uint8_t flags) {
    DeviceInfo info;
    info.name = "电压表";
    info.model = "PZ-V20";
    info.deviceClassId = 1;
    ChannelDescriptor channel;
    channel.channel = 0;
    channel.kind = ChannelKind::voltage;
    channel.unit = MeasurementUnit::volt;
    channel.decimals = 2;
    channel.flags = flags;
    channel.rawMin = 0;
    channel.rawMax = 2000;
    info.channels = {channel};
    return info;
}

}  // namespace quorvel::testing
