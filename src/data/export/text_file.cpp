/*
 * Writes a text to disk through a binary stream and turns a failure at opening, writing, flushing
 * or closing into a FileSaveException. The reason comes from errno, which is cleared at the start
 * and read right after the failing step.
 */
#include "data/export/text_file.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "data/export/file_save_exception.h"
#include "data/export/utf8_path.h"

namespace quorvel {

namespace {

std::string reasonFor(int error) {
    if (error == 0) {
        return "原因未知";
    }
    // The std::errc enumerators have the values of the errno macros, so the code can be cast
    // directly.
    switch (static_cast<std::errc>(error)) {
        case std::errc::no_such_file_or_directory:
            return "文件夹不存在";
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return "没有写入权限";
        case std::errc::read_only_file_system:
            return "磁盘是只读的";
        case std::errc::no_space_on_device:
            return "磁盘空间不足";
        case std::errc::is_a_directory:
            return "已有同名的文件夹";
        case std::errc::not_a_directory:
            return "路径中有一项不是文件夹";
        default:
            return std::generic_category().message(error);
    }
}

[[noreturn]] void failWriting(const std::filesystem::path& path, int error) {
    throw FileSaveException("无法写入文件 " + utf8FromPath(path) + "：" + reasonFor(error), path);
}

}  // namespace

void writeTextFile(const std::filesystem::path& path, std::string_view content) {
    // Without this, an error left by an earlier call could be reported as the reason.
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        failWriting(path, errno);
    }
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.flush();
    // Small content may sit in the stream's buffer until flush(), so a full disk can first show
    // here.
    if (!file) {
        failWriting(path, errno);
    }
    file.close();
    if (file.fail()) {
        failWriting(path, errno);
    }
}

}  // namespace quorvel
