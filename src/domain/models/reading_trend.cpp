/*
 * Sorts readings into numbered time slots kept in a ring, and reads them back as a window that
 * ends at the latest slot. add() overwrites an entry left from an earlier turn of the ring, while
 * entryAt() hides such entries from slot() and summary(), so nothing has to be swept out as time
 * passes.
 */
#include "domain/models/reading_trend.h"

#include <algorithm>
#include <ratio>

namespace quorvel {
namespace {

std::int64_t slotOf(ReadingTrend::Clock::time_point at) {
    using Tenths = std::chrono::duration<std::int64_t, std::deci>;
    static_assert(std::chrono::duration_cast<Tenths>(ReadingTrend::slotLength).count() == 1);
    // floor() rather than a cast, which would round towards zero and put the tenths on both sides
    // of the epoch into one slot.
    return std::chrono::floor<Tenths>(at.time_since_epoch()).count();
}

std::size_t ringPosition(std::int64_t index) {
    const auto count = static_cast<std::int64_t>(ReadingTrend::slotCount);
    // % keeps the sign of a negative index: -1 gives -1, then 599.
    return static_cast<std::size_t>(((index % count) + count) % count);
}

}  // namespace

void ReadingTrend::add(double value, Clock::time_point at) {
    const std::int64_t index = slotOf(at);
    const auto window = static_cast<std::int64_t>(slotCount);
    // A reading from before the window means the clock was set back: the minute starts again.
    if (latestSlot_ && index <= *latestSlot_ - window) {
        clear();
    }
    if (entries_.empty()) {
        entries_.resize(slotCount);
    }
    // A late reading within the window joins its own slot without moving the window back.
    latestSlot_ = std::max(index, latestSlot_.value_or(index));
    Entry& entry = entries_[ringPosition(index)];
    // Slots 5 and 605 share position 5; the newcomer replaces the whole entry, which also clears
    // held.
    if (entry.index != index) {
        entry = {.index = index, .slot = {.count = 0, .min = value, .max = value, .sum = 0}};
    }
    entry.slot.count += 1;
    entry.slot.min = std::min(entry.slot.min, value);
    entry.slot.max = std::max(entry.slot.max, value);
    entry.slot.sum += value;
    entry.heldMin = entry.held ? std::min(entry.heldMin, value) : value;
    entry.heldMax = entry.held ? std::max(entry.heldMax, value) : value;
    entry.held = true;
}

void ReadingTrend::clear() {
    entries_.clear();
    latestSlot_.reset();
}

void ReadingTrend::resetMinMax() {
    for (Entry& entry : entries_) {
        // heldMin and heldMax may stay, since add() overwrites them while held is false.
        entry.held = false;
    }
}

const ReadingTrend::Entry* ReadingTrend::entryAt(std::size_t position) const {
    if (!latestSlot_ || position >= slotCount) {
        return nullptr;
    }
    // With 1000 as the latest slot, position 0 is slot 401 and position 599 is slot 1000.
    const std::int64_t index = *latestSlot_ - static_cast<std::int64_t>(slotCount - 1) +
                               static_cast<std::int64_t>(position);
    const Entry& entry = entries_[ringPosition(index)];
    // The count check rejects unused entries, whose index of -1 is also a real slot number just
    // before the epoch.
    return entry.index == index && entry.slot.count > 0 ? &entry : nullptr;
}

ReadingTrend::Slot ReadingTrend::slot(std::size_t position) const {
    const Entry* entry = entryAt(position);
    return entry != nullptr ? entry->slot : Slot{};
}

ReadingTrend::Summary ReadingTrend::summary() const {
    Summary result;
    double sum = 0;
    std::int64_t count = 0;
    for (std::size_t position = 0; position < slotCount; ++position) {
        const Entry* entry = entryAt(position);
        if (entry == nullptr) {
            continue;
        }
        sum += entry->slot.sum;
        count += entry->slot.count;
        if (entry->held) {
            result.min = std::min(entry->heldMin, result.min.value_or(entry->heldMin));
            result.max = std::max(entry->heldMax, result.max.value_or(entry->heldMax));
        }
    }
    if (count > 0) {
        // Weighted by readings, not slots: sums 6 and 10 from 3 readings and 1 give 4.
        result.mean = sum / static_cast<double>(count);
    }
    return result;
}

}  // namespace quorvel
