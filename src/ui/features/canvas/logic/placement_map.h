#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/features/canvas/logic/sensor_placement.h"

namespace quorvel {

// Placements keyed by sensor identifier, iterated in the order keys were first inserted.
// Several layout tie-breaks rest on that order: earlier entries win a contested cell. There are
// at most a handful of sensors, so lookups search linearly.
class PlacementMap {
public:
    using Entry = std::pair<std::string, SensorPlacement>;

    PlacementMap() = default;
    PlacementMap(std::initializer_list<Entry> entries);

    [[nodiscard]] const SensorPlacement* find(const std::string& id) const;
    [[nodiscard]] bool contains(const std::string& id) const { return find(id) != nullptr; }
    // Replaces an existing entry in place, or appends a new one.
    void set(const std::string& id, const SensorPlacement& placement);
    void erase(const std::string& id);
    void clear() { entries_.clear(); }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

    friend bool operator==(const PlacementMap&, const PlacementMap&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace quorvel
