/*
 * Builds the CSV text of an export in memory: a header line from the columns, then one line per
 * record. Each record's entries are first sorted into column slots by key and then written in
 * column order, so the order of entries within a record does not matter. Header labels and times
 * are quoted, while values are written as bare numbers.
 */
#include "data/export/csv_text.h"

#include <algorithm>
#include <unordered_map>

#include "data/export/local_time.h"
#include "domain/models/fixed_point.h"

namespace quorvel {

namespace {

// Spreadsheets take this mark as the sign that the file is UTF-8; without it, non-ASCII labels may
// be misread.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool startsLikeFormula(std::string_view label) {
    return !label.empty() &&
           std::string_view("=+-@\t\r").find(label.front()) != std::string_view::npos;
}

}  // namespace

// Given a"b the result is "a""b". The reserve covers the outer quotes only, so doubled quotes may
// make the string grow.
std::string quoteCsv(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvHeaderCell(std::string_view label) {
    // The apostrophe goes in before quoting so that it ends up inside the cell: =A1 becomes
    // "'=A1".
    if (startsLikeFormula(label)) {
        std::string guarded = "'";
        guarded += label;
        return quoteCsv(guarded);
    }
    return quoteCsv(label);
}

// A request for 9 decimals gives 6, and -1 gives 0.
std::string csvValueCell(double value, int decimals) {
    return formatFixedPoint(value, std::clamp(decimals, 0, maxCsvDecimals));
}

std::string buildCsvText(const std::vector<SnapshotRecord>& records,
                         const std::vector<SnapshotEntry>& columns, const ColumnLabeler& labelFor,
                         std::string_view timeHeader) {
    // Maps each key to its column's position, so that an entry finds its slot without searching
    // all columns.
    std::unordered_map<std::string, std::size_t> columnOf;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columnOf.try_emplace(columns[i].columnKey(), i);
    }

    std::string text;
    // A row is about 26 bytes of time plus a few per cell; guessing well saves re-allocations.
    text.reserve(64 + records.size() * (28 + columns.size() * 10));
    text += byteOrderMark;
    text += timeHeader;
    for (const SnapshotEntry& column : columns) {
        text += ',';
        text += csvHeaderCell(labelFor(column) + " (" + column.unitSymbol + ")");
    }
    text += '\n';

    // The slots point into the current record instead of copying entries, and are reset for each
    // record so that no value carries over from the row before.
    std::vector<const SnapshotEntry*> cells(columns.size());
    for (const SnapshotRecord& record : records) {
        std::fill(cells.begin(), cells.end(), nullptr);
        for (const SnapshotEntry& entry : record.entries) {
            const auto found = columnOf.find(entry.columnKey());
            // The first entry of a key wins, as it does for the columns.
            if (found != columnOf.end() && cells[found->second] == nullptr) {
                cells[found->second] = &entry;
            }
        }
        text += quoteCsv(formatTimestamp(toLocalDateTime(record.time)));
        for (const SnapshotEntry* cell : cells) {
            text += ',';
            // The comma is written even when the cell is empty, which keeps later values under
            // their headers: with three columns and only the third present, the line is the time,
            // three commas and the value.
            if (cell != nullptr) {
                text += csvValueCell(cell->value, cell->decimals);
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace quorvel
