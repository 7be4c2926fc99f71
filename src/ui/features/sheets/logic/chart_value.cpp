/*
 * Finds one column's number in a record: the first entry with the key decides, and NaN or infinity
 * counts as no value.
 */
#include "ui/features/sheets/logic/chart_value.h"

#include <cmath>

namespace quorvel {

std::optional<double> chartValue(const SnapshotRecord& record, const std::string& columnKey) {
    for (const SnapshotEntry& entry : record.entries) {
        if (entry.columnKey() == columnKey) {
            return std::isfinite(entry.value) ? std::optional(entry.value) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
