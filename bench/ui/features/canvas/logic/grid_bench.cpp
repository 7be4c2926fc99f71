#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/features/canvas/logic/grid.h"

namespace quorvel {
namespace {

const std::vector<std::string> eightSensors{
    "demo-voltage-1",    "demo-voltage-2",    "demo-current-1",    "demo-current-2",
    "AA:BB:CC:00:00:01", "AA:BB:CC:00:00:02", "AA:BB:CC:00:00:03", "AA:BB:CC:00:00:04"};

// The whole layout of a rebuild for eight sensors at 1920 × 1080: the geometry and every
// sensor's placement, from the stored placements given.
void layout(benchmark::State& state, const PlacementMap& stored) {
    for (auto _ : state) {
        Grid grid = Grid::compute(1920, 1080, eightSensors, stored);
        benchmark::DoNotOptimize(grid);
    }
}

void gridAutomatic(benchmark::State& state) {
    layout(state, {});
}
BENCHMARK(gridAutomatic)->Repetitions(10)->ReportAggregatesOnly(true);

// Stored placements that push the layout past its first attempt: a 2 × 2 and a 3 × 1 card.
void gridWithStoredPlacements(benchmark::State& state) {
    layout(state, {{"demo-current-1", {1, 0, 2, 2}}, {"AA:BB:CC:00:00:03", {0, 2, 3, 1}}});
}
BENCHMARK(gridWithStoredPlacements)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
