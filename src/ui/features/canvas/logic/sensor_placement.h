#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// A rectangle of whole grid cells that one card occupies.
struct SensorPlacement {
    std::int64_t column = 0;
    std::int64_t row = 0;
    std::int64_t columnSpan = 1;
    std::int64_t rowSpan = 1;

    // The same spans at another top-left cell.
    [[nodiscard]] SensorPlacement copyWith(std::int64_t newColumn, std::int64_t newRow) const {
        return {newColumn, newRow, columnSpan, rowSpan};
    }

    // "(column,row,columnSpanxrowSpan)", for example "(0,1,2x1)".
    [[nodiscard]] std::string toString() const;

    // Half-open intervals: cards that only touch do not overlap.
    [[nodiscard]] bool overlaps(const SensorPlacement& other) const {
        return column < other.column + other.columnSpan && other.column < column + columnSpan &&
               row < other.row + other.rowSpan && other.row < row + rowSpan;
    }

    friend bool operator==(const SensorPlacement&, const SensorPlacement&) = default;
};

}  // namespace quorvel
