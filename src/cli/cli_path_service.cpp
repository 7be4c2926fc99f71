/*
 * Works out the user's folders from environment variables, read through a function that a caller
 * can replace with its own. The process reader returns nothing for an unset and for an empty
 * variable, so both lead to the same fallback. Only the Downloads and Documents folders are
 * checked on disk; configured folders and the database path are returned unchecked.
 */
#include "cli/cli_path_service.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "data/export/utf8_path.h"

#ifdef _WIN32
#include "cli/win32/wide_text.h"
#endif

namespace quorvel::cli {
namespace {

std::optional<std::string> processEnvironment(const char* name) {
#ifdef _WIN32
    // The narrow environment is in the ANSI code page, which cannot hold every user's folder name.
    const wchar_t* value = _wgetenv(win32::wideFromUtf8(name).c_str());
    if (value == nullptr || *value == L'\0') {
        return std::nullopt;
    }
    return win32::utf8FromWide(value);
#else
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
#endif
}

// The overload with an error code returns false when the check fails instead of throwing, so a
// folder that cannot be examined counts as missing.
bool isDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

CliPathService::CliPathService() : environment_(processEnvironment) {}

CliPathService::CliPathService(Environment environment) : environment_(std::move(environment)) {}

std::optional<std::filesystem::path> CliPathService::downloadsDirectory() const {
    // A configured folder wins even if it does not exist; the Downloads folder is then not tried.
    if (const auto configured = environment_("XDG_DOWNLOAD_DIR")) {
        return pathFromUtf8(*configured);
    }
    if (const auto home = homeDirectory()) {
        if (auto downloads = *home / "Downloads"; isDirectory(downloads)) {
            return downloads;
        }
    }
    return std::nullopt;
}

std::filesystem::path CliPathService::documentsDirectory() const {
    const auto home = homeDirectory();
    if (!home) {
        return {};
    }
    if (auto documents = *home / "Documents"; isDirectory(documents)) {
        return documents;
    }
    return *home;
}

std::optional<std::filesystem::path> CliPathService::lessonDatabase() const {
    std::optional<std::filesystem::path> data;
#ifdef _WIN32
    if (const auto roaming = environment_("APPDATA")) {
        data = pathFromUtf8(*roaming);
    }
#else
    if (const auto configured = environment_("XDG_DATA_HOME")) {
        data = pathFromUtf8(*configured);
    } else if (const auto home = homeDirectory()) {
        data = *home / ".local" / "share";
    }
#endif
    if (!data) {
        return std::nullopt;
    }
    // Outside Windows, with HOME=/home/u and no XDG_DATA_HOME, this gives
    // /home/u/.local/share/Pelzar/Quorvel/lessons.db. Nothing is created here.
    return *data / "Pelzar" / "Quorvel" / "lessons.db";
}

std::optional<std::filesystem::path> CliPathService::homeDirectory() const {
#ifdef _WIN32
    const auto home = environment_("USERPROFILE");
#else
    const auto home = environment_("HOME");
#endif
    if (!home) {
        return std::nullopt;
    }
    return pathFromUtf8(*home);
}

}  // namespace quorvel::cli
