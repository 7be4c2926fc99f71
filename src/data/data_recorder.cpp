#include "data/data_recorder.h"

#include <utility>

#include "data/export/csv_file.h"

namespace quorvel {

DataRecorder::DataRecorder(const EventLoop& loop, const PathService& paths, FileWriter& files)
    : loop_(loop), paths_(paths), files_(files) {}

bool DataRecorder::addSnapshot(SnapshotRecord record) {
    if (records_.size() >= maxRecords) {
        return false;
    }
    for (const SnapshotEntry& entry : record.entries) {
        if (columnKeys_.insert(entry.columnKey()).second) {
            columns_.push_back(entry);
        }
    }
    records_.push_back(std::move(record));
    notifyListeners();
    return true;
}

void DataRecorder::clear() {
    if (records_.empty()) {
        return;
    }
    records_.clear();
    columns_.clear();
    columnKeys_.clear();
    notifyListeners();
}

std::string DataRecorder::buildCsv(const ColumnLabeler& labelFor,
                                   std::string_view timeHeader) const {
    return buildCsvText(records_, columns_, labelFor, timeHeader);
}

Task<std::optional<std::filesystem::path>> DataRecorder::exportCsv(std::string prefix,
                                                                   ColumnLabeler labelFor,
                                                                   std::string timeHeader) {
    if (records_.empty()) {
        co_return std::nullopt;
    }
    const std::string fileName = csvFileName(loop_.now(), prefix);
    std::string text = buildCsv(labelFor, timeHeader);
    std::filesystem::path target = exportPath(paths_, fileName);
    Task<void> writing = files_.write(target, std::move(text));
    co_await writing;
    co_return target;
}

Task<std::filesystem::path> DataRecorder::exportFile(std::string prefix, std::string extension,
                                                     std::string content) {
    std::filesystem::path target =
        exportPath(paths_, exportFileName(loop_.now(), prefix, extension));
    Task<void> writing = files_.write(target, std::move(content));
    co_await writing;
    co_return target;
}

Task<std::filesystem::path> DataRecorder::exportFile(std::string prefix, std::string extension,
                                                     FileWriter::MakeContent make) {
    std::filesystem::path target =
        exportPath(paths_, exportFileName(loop_.now(), prefix, extension));
    Task<void> writing = files_.writeMade(target, std::move(make));
    co_await writing;
    co_return target;
}

}  // namespace quorvel
