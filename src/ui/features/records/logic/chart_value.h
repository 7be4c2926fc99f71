#pragma once

#include <optional>
#include <string>

#include "domain/models/snapshot_record.h"

namespace quorvel {

// The row's value for a column key, or nothing when the row has none or it is not finite: a
// chart leaves such rows out.
[[nodiscard]] std::optional<double> chartValue(const SnapshotRecord& record,
                                               const std::string& columnKey);

}  // namespace quorvel
