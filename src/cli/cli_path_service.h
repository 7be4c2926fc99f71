#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "data/export/path_service.h"

namespace quorvel::cli {

// The user's folders as a console program finds them: the downloads folder is $XDG_DOWNLOAD_DIR
// when set, else "Downloads" in the home folder when that exists; documents go to "Documents"
// in the home folder, or the home folder itself. The home folder is %USERPROFILE% on Windows and
// $HOME elsewhere.
class CliPathService final : public PathService {
public:
    // Reads one environment variable; nothing when it is unset or empty.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    CliPathService();
    explicit CliPathService(Environment environment);

    [[nodiscard]] std::optional<std::filesystem::path> downloadsDirectory() const override;
    // Empty when there is no home folder either.
    [[nodiscard]] std::filesystem::path documentsDirectory() const override;
    // The lessons' database, where the program keeps it: "Pelzar/Quorvel/lessons.db" in
    // %APPDATA% on Windows, elsewhere in $XDG_DATA_HOME or the home folder's ".local/share".
    // Nothing when neither is known.
    [[nodiscard]] std::optional<std::filesystem::path> lessonDatabase() const;

private:
    [[nodiscard]] std::optional<std::filesystem::path> homeDirectory() const;

    Environment environment_;
};

}  // namespace quorvel::cli
