#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/event_loop.h"
#include "base/observable.h"
#include "base/task.h"
#include "data/export/csv_text.h"
#include "data/export/file_writer.h"
#include "data/export/path_service.h"
#include "domain/models/snapshot_entry.h"
#include "domain/models/snapshot_record.h"

namespace quorvel {

// The snapshot rows recorded in this run, their columns, and their export as a CSV file. Rows
// live in memory only. Notifies after each stored row and after clearing a non-empty recorder.
class DataRecorder final : public Observable {
public:
    static constexpr std::size_t maxRecords = 5000;

    // `loop` gives the time of an export's file name; `paths` the folder it is saved in; `files`
    // writes it.
    DataRecorder(const EventLoop& loop, const PathService& paths, FileWriter& files);

    // Stores a row unless maxRecords rows are stored already; returns whether it did.
    bool addSnapshot(SnapshotRecord record);

    // Oldest first; valid until the next change.
    [[nodiscard]] const std::vector<SnapshotRecord>& records() const noexcept { return records_; }
    [[nodiscard]] bool isEmpty() const noexcept { return records_.empty(); }

    // One entry per column key in the order the keys were first met, oldest row first: each is
    // the entry of the column's first appearance, so labels and units come from the oldest row.
    [[nodiscard]] const std::vector<SnapshotEntry>& columns() const noexcept { return columns_; }

    void clear();

    [[nodiscard]] std::string buildCsv(const ColumnLabeler& labelFor,
                                       std::string_view timeHeader) const;

    // Saves every row as "<prefix>_<local time>.csv" and completes with the file's path, or with
    // nothing when there are no rows. The text is fixed when the export starts: rows recorded
    // while it is saved are not in the file. Saving failures propagate; the rows stay. Exports
    // are written in the order they start.
    [[nodiscard]] Task<std::optional<std::filesystem::path>> exportCsv(std::string prefix,
                                                                       ColumnLabeler labelFor,
                                                                       std::string timeHeader);

    // Saves another export of the rows (a chart's picture) as "<prefix>_<local time>.<extension>"
    // in the folder CSV exports go to, and completes with the file's path. Saving failures
    // propagate.
    [[nodiscard]] Task<std::filesystem::path> exportFile(std::string prefix, std::string extension,
                                                         std::string content);
    // The same for an export whose bytes take long to make: `make` runs where the file is
    // written, off the event loop, and its failure propagates.
    [[nodiscard]] Task<std::filesystem::path> exportFile(std::string prefix, std::string extension,
                                                         FileWriter::MakeContent make);

private:
    const EventLoop& loop_;
    const PathService& paths_;
    FileWriter& files_;
    std::vector<SnapshotRecord> records_;
    // Kept up to date as rows arrive, so that screens can ask for them on every rebuild.
    std::vector<SnapshotEntry> columns_;
    std::unordered_set<std::string> columnKeys_;
};

}  // namespace quorvel
