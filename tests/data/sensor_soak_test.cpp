#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/export/inline_file_writer.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "tests/support/fake_path_service.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Hands out simulated links and counts every measurement frame each one emits, through a tap of
// its own on the link's measurement stream. Counts are kept per sensor id across reconnections.
class TappingTransport final : public SensorTransport {
public:
    explicit TappingTransport(DemoTransport& inner) : inner_(inner) {}

    Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor sensor) override {
        auto connecting = inner_.connect(sensor);
        std::shared_ptr<SensorLink> link = co_await connecting;
        std::size_t& count = emitted[sensor.id];
        taps_.push_back(
            link->measurementStream().listen([&count](const SensorLink::Bytes&) { ++count; }));
        co_return link;
    }
    Broadcast<DiscoveredSensor>& discoveries() override { return inner_.discoveries(); }

    std::map<std::string, std::size_t> emitted;

private:
    DemoTransport& inner_;
    std::vector<Subscription> taps_;
};

class SensorSoakTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    FakePathService folders;
    InlineFileWriter files;
    DataRecorder recorder{loop, folders, files};
    DemoTransport demo{loop};
    TappingTransport tapping{demo};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, tapping);

    // Measurements that reached each sensor's controller, by sensor id.
    std::map<std::string, std::size_t> seen;
    std::map<std::string, Subscription> watching;
    std::map<std::string, EventLoop::Clock::time_point> connectedAt;
    std::vector<Task<std::shared_ptr<SensorController>>> connecting;
    // The repository notifies as soon as a controller joins the list, before it starts up, so
    // its listener is in place before the first measurement.
    Subscription joining = repository->addListener([this] { watchNewSensors(); });

    void TearDown() override {
        for (const auto& sensor : repository->sensors()) {
            repository->remove(sensor->sensor().id);
        }
        loop.advance(1s);
    }

    // Connects through the tapping transport; the connection finishes while the loop runs on.
    void startConnecting(const DiscoveredSensor& sensor) {
        connecting.push_back(repository->connect(sensor));
    }

    // Each new reading changes the controller's last update time: virtual time moves 100 ms
    // between two measurements of one sensor.
    void watchNewSensors() {
        for (const auto& sensor : repository->sensors()) {
            const std::string id = sensor->sensor().id;
            if (watching.contains(id)) {
                continue;
            }
            connectedAt[id] = loop.now();
            auto* controller = sensor.get();
            auto last = std::make_shared<std::optional<EventLoop::Clock::time_point>>();
            std::size_t& count = seen[id];
            watching[id] = controller->addListener([controller, last, &count] {
                if (controller->lastUpdated() != *last) {
                    *last = controller->lastUpdated();
                    ++count;
                }
            });
        }
    }

    void remove(const std::string& id) {
        watching.erase(id);
        repository->remove(id);
        EXPECT_EQ(seen[id], tapping.emitted[id]) << id;
    }
};

TEST_F(SensorSoakTest, EightSensorsStreamForAnHourWhileSensorsComeAndGo) {
    std::vector<DiscoveredSensor> devices;
    for (int index = 1; index <= 4; ++index) {
        devices.push_back(DemoTransport::demoDeviceFor(ChannelKind::voltage, index));
        devices.push_back(DemoTransport::demoDeviceFor(ChannelKind::current, index));
    }
    for (const auto& device : devices) {
        startConnecting(device);
        loop.advance(1s);
    }
    ASSERT_EQ(repository->sensors().size(), SensorRepository::maxSensors);

    constexpr int seconds = 60 * 60;
    // Every 97 s one sensor leaves, in turn; it comes back 13 s later, before the hour ends.
    std::size_t nextToLeave = 0;
    std::optional<DiscoveredSensor> away;
    for (int second = 1; second <= seconds; ++second) {
        loop.advance(1s);
        ASSERT_TRUE(repository->recordSnapshot()) << second;

        if (second % 97 == 0 && second + 13 < seconds) {
            away = devices[nextToLeave++ % devices.size()];
            remove(away->id);
        } else if (away && second % 97 == 13) {
            startConnecting(*away);
            away.reset();
        }
        if (second % 60 == 0) {
            for (const auto& sensor : repository->sensors()) {
                const auto* reading = sensor->primaryReading();
                ASSERT_NE(reading, nullptr);
                const auto history = reading->history().size();
                EXPECT_LE(history, ChannelReading::maxHistory);
                // A minute of readings at 10 per second fills the history.
                if (loop.now() - connectedAt[sensor->sensor().id] > 61s) {
                    EXPECT_EQ(history, ChannelReading::maxHistory) << sensor->sensor().id;
                }
            }
        }
    }
    for (auto& task : connecting) {
        ASSERT_TRUE(task.isDone());
        EXPECT_NO_THROW(static_cast<void>(task.result()));
    }
    ASSERT_EQ(repository->sensors().size(), SensorRepository::maxSensors);
    for (const auto& sensor : repository->sensors()) {
        EXPECT_EQ(sensor->state(), SensorConnectionState::streaming) << sensor->sensor().id;
    }

    // Every frame any link emitted reached its controller, and the links did stream.
    for (const auto& device : devices) {
        EXPECT_EQ(seen[device.id], tapping.emitted[device.id]) << device.id;
        EXPECT_GT(tapping.emitted[device.id], 30000U) << device.id;
    }

    ASSERT_EQ(recorder.records().size(), static_cast<std::size_t>(seconds));
    while (recorder.records().size() < DataRecorder::maxRecords) {
        ASSERT_TRUE(repository->recordSnapshot());
    }
    EXPECT_FALSE(repository->recordSnapshot());
    EXPECT_EQ(recorder.records().size(), DataRecorder::maxRecords);
}

}  // namespace
}  // namespace quorvel
