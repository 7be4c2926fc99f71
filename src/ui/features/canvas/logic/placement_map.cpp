/*
 * Keeps identifier and placement pairs in a vector searched from the front. The constructor feeds
 * its entries through `set`, so a repeated identifier keeps its first position but takes its last
 * placement.
 */
#include "ui/features/canvas/logic/placement_map.h"

#include <algorithm>

namespace quorvel {

PlacementMap::PlacementMap(std::initializer_list<Entry> entries) {
    for (const auto& [id, placement] : entries) {
        set(id, placement);
    }
}

// The pointer refers into the vector, so appending or erasing an entry can invalidate it.
const SensorPlacement* PlacementMap::find(const std::string& id) const {
    const auto it = std::ranges::find(entries_, id, &Entry::first);
    return it == entries_.end() ? nullptr : &it->second;
}

void PlacementMap::set(const std::string& id, const SensorPlacement& placement) {
    const auto it = std::ranges::find(entries_, id, &Entry::first);
    if (it == entries_.end()) {
        entries_.emplace_back(id, placement);
    } else {
        it->second = placement;
    }
}

void PlacementMap::erase(const std::string& id) {
    std::erase_if(entries_, [&id](const Entry& entry) { return entry.first == id; });
}

}  // namespace quorvel
