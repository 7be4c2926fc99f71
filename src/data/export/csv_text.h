#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/models/snapshot_entry.h"
#include "domain/models/snapshot_record.h"

namespace quorvel {

// Maps a column's entry to the label shown above it (without the unit).
using ColumnLabeler = std::function<std::string(const SnapshotEntry&)>;

// The number of digits after the full stop that a value cell can carry.
inline constexpr int maxCsvDecimals = 6;

// `text` between double quotes, each double quote in it doubled.
[[nodiscard]] std::string quoteCsv(std::string_view text);

// The quoted header cell for a column label. A label starting with "=", "+", "-", "@", a tab or
// a carriage return gets a leading apostrophe: names come from the devices, and a spreadsheet
// would run such a cell as a formula.
[[nodiscard]] std::string csvHeaderCell(std::string_view label);

// A value cell: fixed-point with `decimals` digits, clamped to 0...maxCsvDecimals.
[[nodiscard]] std::string csvValueCell(double value, int decimals);

// The whole export: a byte-order mark, the header line (`timeHeader` as given, then one quoted
// "label (unit)" per column), then one line per record with its quoted local time and a value or
// nothing per column. Lines end with LF. `columns` holds one entry per column key, in column
// order; a record's entries are matched to them by key.
[[nodiscard]] std::string buildCsvText(const std::vector<SnapshotRecord>& records,
                                       const std::vector<SnapshotEntry>& columns,
                                       const ColumnLabeler& labelFor, std::string_view timeHeader);

}  // namespace quorvel
