#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "domain/models/snapshot_record.h"
#include "ui/features/records/logic/chart_geometry.h"

namespace quorvel {

// Which row a pointer or a tap reads off a chart.

// Over time: the row nearest in time to `seconds` after the first row; none without rows.
[[nodiscard]] std::optional<std::size_t> nearestRowInTime(
    const std::vector<SnapshotRecord>& records, double seconds);

// On the XY plot: the row whose point lies nearest `pixel`, if within `reach` pixels of it.
[[nodiscard]] std::optional<std::size_t> nearestXyRow(const std::vector<SnapshotRecord>& records,
                                                      const std::string& xKey,
                                                      const std::string& yKey,
                                                      const ChartMapping& mapping, ChartPoint pixel,
                                                      double reach);

}  // namespace quorvel
