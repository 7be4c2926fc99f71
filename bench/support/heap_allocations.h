#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace quorvel {

// Heap allocations made by the calling thread so far: the benchmark program replaces the global
// operator new to count them.
[[nodiscard]] std::uint64_t heapAllocations() noexcept;

// Reports the allocations made since `before`, divided by the items the benchmark's iterations
// handled, as the counter `name`.
void reportAllocationsPer(benchmark::State& state, const char* name, std::uint64_t before,
                          std::int64_t itemsPerIteration);

}  // namespace quorvel
