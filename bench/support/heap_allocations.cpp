#include "bench/support/heap_allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Per thread and plain: an atomic's locked add would cost as much as a small allocation and
// distort what the benchmarks compare.
thread_local std::uint64_t allocations = 0;

void* allocate(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

// The library's nothrow and array forms call these, and its sized deletes call the unsized ones.
void* operator new(std::size_t size) {
    return allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace quorvel {

std::uint64_t heapAllocations() noexcept {
    return allocations;
}

void reportAllocationsPer(benchmark::State& state, const char* name, std::uint64_t before,
                          std::int64_t itemsPerIteration) {
    const auto made = static_cast<double>(heapAllocations() - before);
    const auto items = static_cast<double>(state.iterations() * itemsPerIteration);
    state.counters[name] = benchmark::Counter(items > 0 ? made / items : 0.0);
}

}  // namespace quorvel
