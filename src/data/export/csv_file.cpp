/*
 * Builds the names of export files and chooses the folder they go to, trying downloads before
 * documents.
 */
#include "data/export/csv_file.h"

#include "data/export/file_save_exception.h"
#include "data/export/local_time.h"
#include "data/export/utf8_path.h"

namespace quorvel {

std::string csvFileName(std::chrono::system_clock::time_point time, std::string_view prefix) {
    return exportFileName(time, prefix, "csv");
}

std::string exportFileName(std::chrono::system_clock::time_point time, std::string_view prefix,
                           std::string_view extension) {
    // The dot is added here, so the extension comes without one: "chart" and "png" give "chart_",
    // the time stamp and ".png".
    std::string name(prefix);
    name += '_';
    name += formatFileStamp(toLocalDateTime(time));
    name += '.';
    name += extension;
    return name;
}

std::filesystem::path exportPath(const PathService& paths, std::string_view fileName) {
    // A missing downloads folder becomes an empty path, so one test covers both a missing and an
    // empty one.
    std::filesystem::path folder = paths.downloadsDirectory().value_or(std::filesystem::path());
    if (folder.empty()) {
        folder = paths.documentsDirectory();
    }
    // An empty folder would quietly put the file in the working directory.
    if (folder.empty()) {
        throw FileSaveException("找不到下载文件夹或文档文件夹，无法保存文件", {});
    }
    // On Windows a path built from a plain narrow string would be read in the ANSI code page,
    // hence the explicit conversion.
    return folder / pathFromUtf8(fileName);
}

}  // namespace quorvel
