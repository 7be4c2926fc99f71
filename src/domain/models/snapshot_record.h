#pragma once

#include <chrono>
#include <vector>

#include "domain/models/snapshot_entry.h"

namespace quorvel {

// One recorded row: the reading of every sensor that had one, in the repository's sensor order.
struct SnapshotRecord {
    // Shown and written in local time.
    std::chrono::system_clock::time_point time;
    std::vector<SnapshotEntry> entries;
};

}  // namespace quorvel
