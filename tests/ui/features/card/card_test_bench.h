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
#include "tests/support/published_models.h"
#include "tests/support/scripted_sensor.h"
#include "tests/support/settle.h"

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
    ScriptedSensor& scriptedSensor() {
        return *scripted_.emplace_back(std::make_unique<ScriptedSensor>(
            loop, DiscoveredSensor{"AA:BB:CC:00:00:01", "PZ-Meter", -50}));
    }

    // Brings a scripted sensor up with `info`, streaming or not.
    void start(ScriptedSensor& sensor, const DeviceInfo& info, bool streaming) {
        sensor.start(info, streaming);
        settle();
    }

    // Answers the last request the scripted sensor received.
    void reply(ScriptedSensor& sensor, std::uint8_t type, std::vector<std::uint8_t> payload) {
        sensor.reply(type, std::move(payload));
        settle();
    }

    static std::vector<std::uint8_t> streamAnswer(bool streaming) {
        return CommandCodec::encodeStreamState({.streaming = streaming, .rateHz = 10});
    }

    void measure(ScriptedSensor& sensor, std::uint8_t channel, std::int32_t raw,
                 std::uint8_t status = 0) {
        sensor.measure(channel, raw, status);
        settle();
    }

    QWidget& root = window;
    std::vector<std::shared_ptr<SensorController>> sensors;

private:
    std::vector<std::unique_ptr<ScriptedSensor>> scripted_;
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
