#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/manual_event_loop.h"
#include "bench/support/heap_allocations.h"
#include "data/sensor_controller.h"
#include "data/sensor_session.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/sensor_frame.h"
#include "tests/support/passive_link.h"

namespace quorvel {
namespace {

SensorLink::Bytes encodedMeasurement(std::int32_t raw) {
    Measurement measurement;
    measurement.channel = 0;
    measurement.raw = raw;
    measurement.deviceTimeMs = 1000;
    return SensorFrame(MessageType::measurement, 0x0C, 0, MeasurementCodec::encode(measurement))
        .encode();
}

// From the bytes of one measurement notification on the link to the controller's listeners:
// parser, reassembler, decoding, the session's queued output, the reading and the notification.
void measurementToControllerListener(benchmark::State& state) {
    ManualEventLoop loop;
    auto link = std::make_shared<PassiveLink>();
    auto session = std::make_shared<SensorSession>(loop, link);
    auto controller =
        std::make_shared<SensorController>(DiscoveredSensor{"bench", "bench", {}}, session);

    DeviceInfo info;
    ChannelDescriptor channel;
    channel.decimals = 2;
    info.channels.push_back(channel);
    link->control.emit(SensorFrame(MessageType::info, 0x0C, 0, InfoMessage::encode(info)).encode());
    loop.runUntilIdle();

    long long notifications = 0;
    auto listening = controller->addListener([&] { ++notifications; });
    const auto bytes = encodedMeasurement(1234);
    const auto allocationsBefore = heapAllocations();
    for (auto _ : state) {
        link->measurement.emit(bytes);
        loop.runUntilIdle();
    }
    reportAllocationsPer(state, "allocs/reading", allocationsBefore, 1);
    if (notifications != static_cast<long long>(state.iterations())) {
        state.SkipWithError("a measurement did not reach the listener");
    }
    state.SetItemsProcessed(state.iterations());
    controller->dispose();
    loop.runUntilIdle();
}
BENCHMARK(measurementToControllerListener);
// Fixed counts for instruction counting: the difference of the two runs divided by 100000 is
// the cost of one measurement without the set-up.
BENCHMARK(measurementToControllerListener)->Iterations(10000);
BENCHMARK(measurementToControllerListener)->Iterations(110000);

}  // namespace
}  // namespace quorvel
