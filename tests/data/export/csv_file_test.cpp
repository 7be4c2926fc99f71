/*
 * Saves text with exportPath and writeTextFile and reads it back from disk. The path service
 * decides the folder, downloads first and documents as the fallback, and the tests set both to
 * temporary, missing or unwritable places. Failures must arrive as FileSaveException carrying the
 * path that was tried.
 */
#include "data/export/csv_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/export/file_save_exception.h"
#include "data/export/text_file.h"
#include "data/export/utf8_path.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/temporary_directory.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    // Binary mode matters for the comparison of mixed line endings below.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each test gets its own temporary directory and sets the folders itself before calling save.
class SaveCsvFile : public ::testing::Test {
protected:
    // Saves as an export does: into the folder exportPath() chooses.
    fs::path save(std::string_view fileName, std::string_view content) {
        fs::path path = exportPath(paths, fileName);
        writeTextFile(path, content);
        return path;
    }

    // Expects saving to fail with a message that names the file it tried to write.
    void expectFailureNaming(const fs::path& expectedPath) {
        try {
            static_cast<void>(save("x.csv", "a\n"));
            // Reached when nothing was thrown. The failure is recorded without throwing, so the
            // handler below does not see it.
            ADD_FAILURE() << "saving to " << expectedPath << " succeeded";
        } catch (const FileSaveException& error) {
            EXPECT_EQ(error.path(), expectedPath);
            // The path is checked twice, as a value for code and as UTF-8 inside the message for
            // people.
            EXPECT_NE(std::string(error.what()).find(utf8FromPath(expectedPath)), std::string::npos)
                << error.what();
        }
    }

    TemporaryDirectory directory;
    FakePathService paths;
};

TEST_F(SaveCsvFile, WritesTheBytesUnchangedIntoTheDownloadsFolder) {
    paths.downloads = directory.path() / "downloads";
    paths.documents = directory.path() / "documents";
    fs::create_directories(*paths.downloads);
    // The mark, non-ASCII text, a CRLF and bare line feeds would each reveal a conversion on the
    // way to disk.
    const std::string content = "\xEF\xBB\xBFTime,\"电压表 · 电压 (V)\"\n\"x\",1.00\r\n\n";

    const fs::path path = save("教学记录_20250307_090503.csv", content);

    EXPECT_EQ(path, *paths.downloads / pathFromUtf8("教学记录_20250307_090503.csv"));
    EXPECT_EQ(readBytes(path), content);
    // The documents folder was named but not created, so its absence shows that the fallback was
    // left alone.
    EXPECT_FALSE(fs::exists(paths.documents));
}

TEST_F(SaveCsvFile, FallsBackToTheDocumentsFolder) {
    paths.documents = directory.path();
    // A missing path and an empty one both count as having no downloads folder.
    for (const auto& downloads : {std::optional<fs::path>(), std::optional<fs::path>(fs::path())}) {
        paths.downloads = downloads;
        EXPECT_EQ(save("a.csv", "a\n"), directory.path() / "a.csv");
    }
    EXPECT_EQ(readBytes(directory.path() / "a.csv"), "a\n");
}

TEST_F(SaveCsvFile, ReplacesAFileOfTheSameNameEntirely) {
    paths.downloads = directory.path();
    // The temporary stream closes at the end of this statement, so all 1000 characters are on disk
    // before the save. Without truncation, 994 of them would follow the 6 new bytes.
    std::ofstream(directory.path() / "a.csv") << std::string(1000, 'x');

    static_cast<void>(save("a.csv", "short\n"));

    EXPECT_EQ(readBytes(directory.path() / "a.csv"), "short\n");
}

TEST_F(SaveCsvFile, WithoutAnyFolderFailsInsteadOfWritingToTheWorkingDirectory) {
    // An empty folder joined with "x.csv" would be a relative path and land in the working
    // directory, so it has to be refused.
    paths.documents = fs::path();
    EXPECT_THROW(static_cast<void>(save("x.csv", "a\n")), FileSaveException);
    EXPECT_FALSE(fs::exists("x.csv"));
}

TEST_F(SaveCsvFile, ReportsAFolderThatDoesNotExist) {
    paths.downloads = directory.path() / "missing";
    expectFailureNaming(directory.path() / "missing" / "x.csv");
    // Saving does not create the folder it misses.
    EXPECT_FALSE(fs::exists(directory.path() / "missing"));
}

TEST_F(SaveCsvFile, ReportsAFolderThatIsAFile) {
    std::ofstream(directory.path() / "file") << "x";
    paths.downloads = directory.path() / "file";
    expectFailureNaming(directory.path() / "file" / "x.csv");
}

TEST_F(SaveCsvFile, ReportsAReadOnlyFolder) {
    fs::permissions(directory.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not stop every user, root for example, so a real attempt decides whether
    // the test makes sense.
    if (std::ofstream(directory.path() / "probe").is_open()) {
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    paths.downloads = directory.path();
    expectFailureNaming(directory.path() / "x.csv");
}

TEST_F(SaveCsvFile, ReportsAWriteThatFailsAfterOpening) {
    // Opening /dev/full succeeds; every write to it fails as if the disk were full.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    paths.downloads = fs::path("/dev");
    try {
        // The name "full" joined to /dev gives the device path. Opening works, so the error has to
        // be noticed while writing or closing.
        static_cast<void>(save("full", std::string(100000, 'x')));
        ADD_FAILURE() << "writing to /dev/full succeeded";
    } catch (const FileSaveException& error) {
        EXPECT_NE(std::string(error.what()).find("/dev/full"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace quorvel
