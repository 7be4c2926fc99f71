/*
 * Checks how CliPathService finds the downloads and documents folders from environment variables
 * and from what exists on disk. The services here read a fixed map in place of the real
 * environment. The one test builds up a temporary home folder step by step, so later expectations
 * depend on folders made earlier.
 */
#include "cli/cli_path_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/temporary_directory.h"

namespace quorvel::cli {
namespace {

CliPathService withEnvironment(std::map<std::string, std::string> variables) {
    // The map is captured by value because the returned service may call the lookup after this
    // function's parameter is gone.
    return CliPathService([variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        return found->second;
    });
}

#ifdef _WIN32
constexpr const char* homeVariable = "USERPROFILE";
#else
constexpr const char* homeVariable = "HOME";
#endif

TEST(CliPathServiceTest, FindsTheUsersFolders) {
    TemporaryDirectory home;
    const std::string homeText = home.path().string();

    // A bare home folder: no downloads folder, documents in the home folder itself.
    const auto bare = withEnvironment({{homeVariable, homeText}});
    EXPECT_EQ(bare.downloadsDirectory(), std::nullopt);
    EXPECT_EQ(bare.documentsDirectory(), home.path());

    std::filesystem::create_directories(home.path() / "Downloads");
    std::filesystem::create_directories(home.path() / "Documents");
    const auto usual = withEnvironment({{homeVariable, homeText}});
    EXPECT_EQ(usual.downloadsDirectory(), home.path() / "Downloads");
    EXPECT_EQ(usual.documentsDirectory(), home.path() / "Documents");

    // Downloads exists in the home folder by now, so this shows the variable taking precedence
    // over it.
    const auto configured =
        withEnvironment({{homeVariable, homeText}, {"XDG_DOWNLOAD_DIR", "/srv/drop"}});
    EXPECT_EQ(configured.downloadsDirectory(), std::filesystem::path("/srv/drop"));

    // Without a home, downloads are absent but documents are an empty path, so a caller must test
    // the two differently.
    const auto homeless = withEnvironment({});
    EXPECT_EQ(homeless.downloadsDirectory(), std::nullopt);
    EXPECT_EQ(homeless.documentsDirectory(), std::filesystem::path());
}

}  // namespace
}  // namespace quorvel::cli
