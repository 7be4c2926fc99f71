/*
 * Measures the delivery of one event to one listener, once queued on an event loop and once
 * directly inside emit().
 */
#include <benchmark/benchmark.h>

#include "base/broadcast.h"
#include "base/manual_event_loop.h"
#include "bench/support/heap_allocations.h"

namespace quorvel {
namespace {

// What one queued event costs from emit() to the listener: the step every measurement takes
// through each session output.
void queuedBroadcastDelivery(benchmark::State& state) {
    ManualEventLoop loop;
    Broadcast<int> source(loop);
    long long sum = 0;
    auto subscription = source.listen([&](const int& value) { sum += value; });
    // Read after listen(), so that the set-up does not count as allocations per event.
    const auto allocationsBefore = heapAllocations();
    for (auto _ : state) {
        source.emit(1);
        // Delivers the event before the next one is emitted, so the queue does not grow with the
        // iterations.
        loop.runUntilIdle();
    }
    benchmark::DoNotOptimize(sum);
    reportAllocationsPer(state, "allocs/event", allocationsBefore, 1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(queuedBroadcastDelivery);

// With no loop given, emit() calls the listener before it returns. The difference to the benchmark
// above is the price of queueing.
void synchronousBroadcastDelivery(benchmark::State& state) {
    Broadcast<int> source;
    long long sum = 0;
    auto subscription = source.listen([&](const int& value) { sum += value; });
    const auto allocationsBefore = heapAllocations();
    for (auto _ : state) {
        source.emit(1);
    }
    benchmark::DoNotOptimize(sum);
    reportAllocationsPer(state, "allocs/event", allocationsBefore, 1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(synchronousBroadcastDelivery);

}  // namespace
}  // namespace quorvel
