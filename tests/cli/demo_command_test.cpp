/*
 * Runs the demo command with simulated sensors and checks what it prints and the CSV file it
 * exports. The fixture gives each test its own temporary folder and makes it the downloads folder,
 * where the export goes unless --csv names another place. Its run helper supplies the streams and
 * the virtual time option, and the file helpers then read the result back. The expected row counts
 * follow from the length of the run divided by the recording interval.
 */
#include "cli/demo_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/export/utf8_path.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/temporary_directory.h"

namespace quorvel::cli {
namespace {

struct DemoResult {
    int status;
    std::string out;
    std::string err;
};

// Binary mode keeps the byte order mark and line endings as written. A file that cannot be opened
// reads as empty, and a later substr(3) would then throw, so the tests check the exit status
// first.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A final newline adds no empty entry: "a\nb\n" gives two lines, which the line counts below rely
// on.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Moving on by one character, not by the length of the match, counts overlapping matches too:
    // "aa" occurs twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class DemoCommandTest : public ::testing::Test {
protected:
    TemporaryDirectory folder;
    FakePathService paths;

    void SetUp() override { paths.downloads = folder.path(); }

    DemoResult run(std::vector<std::string> arguments) {
        // Put in front so that the caller's last argument stays last. The case of a bare
        // "--seconds" depends on this, since anything added after it could be taken as its value.
        arguments.insert(arguments.begin(), "--virtual-time");
        std::ostringstream out;
        std::ostringstream err;
        const int status = runDemo(arguments, {out, err}, paths);
        return {status, out.str(), err.str()};
    }

    // The single CSV file the run left in the folder.
    std::filesystem::path onlyFile() const {
        std::vector<std::filesystem::path> files;
        for (const auto& item : std::filesystem::directory_iterator(folder.path())) {
            files.push_back(item.path());
        }
        EXPECT_EQ(files.size(), 1U);
        // EXPECT_EQ does not stop the test, so an empty folder must be handled here; calling
        // front() on an empty vector would be undefined.
        return files.empty() ? std::filesystem::path() : files.front();
    }
};

TEST_F(DemoCommandTest, ExportsOneLabelledRowPerIntervalInEitherLanguage) {
    struct Case {
        std::string language;
        std::string prefix;
        std::string header;
        std::string savedTo;
        std::string firstSensor;
    };
    const Case cases[] = {
        {"zh", "教学记录_",
         "时间,\"电压表 · 电压 (V)\",\"电压表 2 · 电压 (V)\",\"电流表 · 电流 (A)\"", "已导出到 ",
         "电压表 (demo-voltage-1): 采集中"},
        {"en", "teaching-records_",
         "Time,\"Voltmeter · Voltage (V)\",\"Voltmeter 2 · Voltage (V)\",\"Ammeter · Current "
         "(A)\"",
         "Saved to ", "Voltmeter (demo-voltage-1): Live"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Both languages share one folder and onlyFile accepts a single file, so the first export
        // has to go. remove_all deletes the folder as well, hence the next line.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());

        const auto result =
            run({"--voltmeters", "2", "--ammeters", "1", "--seconds", "3", "--lang", c.language});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");

        const auto file = onlyFile();
        EXPECT_TRUE(file.filename().string().starts_with(c.prefix)) << file;
        const std::string csv = readFile(file);
        // Must hold before the three bytes of the mark are cut off; otherwise the header
        // comparison would start in the wrong place.
        ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
        const auto csvLines = lines(csv.substr(3));
        // The header and one row for each of the three seconds, as no interval is given.
        ASSERT_EQ(csvLines.size(), 4U);
        EXPECT_EQ(csvLines[0], c.header);
        for (std::size_t row = 1; row < csvLines.size(); ++row) {
            // A quoted time and three values, none missing: every sensor streams from the start.
            EXPECT_EQ(std::ranges::count(csvLines[row], ','), 3) << csvLines[row];
            EXPECT_FALSE(csvLines[row].ends_with(",")) << csvLines[row];
            EXPECT_EQ(csvLines[row].find(",,"), std::string::npos) << csvLines[row];
        }

        // Three sensor lines, three row lines, and where the file went.
        const auto printed = lines(result.out);
        ASSERT_EQ(printed.size(), 7U) << result.out;
        EXPECT_EQ(printed.front(), c.firstSensor);
        EXPECT_EQ(printed.back(), c.savedTo + file.string());
        // Six separators over three row lines come to two a line, enough to part three values.
        EXPECT_EQ(countOf(result.out, " | "), 6U) << result.out;
    }
}

TEST_F(DemoCommandTest, WritesToTheGivenPathAtFractionalIntervals) {
    const auto target = folder.path() / "rows.csv";
    const auto result = run({"--voltmeters", "1", "--ammeters", "0", "--seconds", "2",
                             "--record-every", "0.25", "--csv", target.string(), "--lang", "en"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto csvLines = lines(readFile(target).substr(3));
    // Two seconds at 0.25 s make eight rows, plus the header.
    ASSERT_EQ(csvLines.size(), 9U);
    EXPECT_EQ(csvLines[0], "Time,\"Voltmeter · Voltage (V)\"");
    EXPECT_EQ(lines(result.out).back(), "Saved to " + target.string());
}

TEST_F(DemoCommandTest, SavesIntoAndReportsAFolderWithAChineseName) {
    // The helpers convert explicitly because a path built from a plain string on Windows is read
    // in the system's narrow encoding, which need not be UTF-8.
    const auto classFolder = folder.path() / pathFromUtf8("教学");
    std::filesystem::create_directory(classFolder);
    const std::string target = utf8FromPath(classFolder / pathFromUtf8("电压记录.csv"));

    const auto result = run({"--voltmeters", "1", "--ammeters", "0", "--seconds", "1", "--csv",
                             target, "--lang", "en"});

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(lines(result.out).back(), "Saved to " + target);
    const auto csvLines = lines(readFile(pathFromUtf8(target)).substr(3));
    ASSERT_EQ(csvLines.size(), 2U);
    EXPECT_EQ(csvLines[0], "Time,\"Voltmeter · Voltage (V)\"");
}

TEST_F(DemoCommandTest, ARefusedSensorIsReportedAndTheDemoGoesOn) {
    struct Case {
        std::string language;
        std::string message;
        std::string firstLabel;
    };
    const Case cases[] = {
        {"zh", "添加失败：最多同时连接 8 台传感器\n", "电压表 · 电压 (V)"},
        {"en", "Could not add sensor: 最多同时连接 8 台传感器\n", "Voltmeter · Voltage (V)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const auto target = folder.path() / (c.language + ".csv");
        // Five and four make nine sensors against a limit of eight, so one is refused. The run
        // still succeeds, and the eight commas in the header and in the row stand for the time and
        // eight sensors. Only the words around the reason follow the language; the reason itself
        // stays Chinese.
        const auto result = run({"--voltmeters", "5", "--ammeters", "4", "--seconds", "1", "--csv",
                                 target.string(), "--lang", c.language});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, c.message);
        const auto csvLines = lines(readFile(target).substr(3));
        ASSERT_EQ(csvLines.size(), 2U);
        EXPECT_EQ(std::ranges::count(csvLines[0], ','), 8);
        EXPECT_NE(csvLines[0].find(c.firstLabel), std::string::npos) << csvLines[0];
        EXPECT_EQ(std::ranges::count(csvLines[1], ','), 8);
    }
}

TEST_F(DemoCommandTest, BadCommandLinesFailBeforeAnythingRuns) {
    const std::string missingFolder = (folder.path() / "missing" / "rows.csv").string();
    // The values cover wrong signs, text, fractions where a count is needed, numbers out of range,
    // and "nan", which parses as a number but must be refused. 101 ammeters is a usage error,
    // whereas the nine sensors above merely lose one. A --csv path that cannot be written is also
    // caught here, before any sensor line is printed.
    const std::vector<std::vector<std::string>> cases = {
        {"--voltmeters", "-1"},
        {"--voltmeters", "two"},
        {"--ammeters", "1.5"},
        {"--ammeters", "101"},
        {"--seconds", "abc"},
        {"--seconds", "-2"},
        {"--seconds", "nan"},
        {"--seconds", "1e9"},
        {"--record-every", "0"},
        {"--record-every", "-0.5"},
        {"--lang", "fr"},
        {"--frobnicate"},
        {"--seconds"},
        {"--csv", missingFolder},
        {"--csv", folder.path().string()},
        {"--csv", ""},
    };
    for (const auto& arguments : cases) {
        const auto result = run(arguments);
        EXPECT_EQ(result.status, 1) << arguments.front();
        EXPECT_EQ(result.out, "") << arguments.front();
        EXPECT_TRUE(result.err.starts_with("quorvel-cli demo: ")) << result.err;
        EXPECT_NE(result.err.find("Usage: quorvel-cli demo"), std::string::npos) << result.err;
    }
    // Checked once after all the cases, so a file left behind by any of them fails the test.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(DemoCommandTest, AnUnwritableFolderFailsTheExport) {
    // Unlike a bad --csv path, a missing downloads folder shows up only as an export failure,
    // without the usage text.
    paths.downloads = folder.path() / "gone";
    const auto result =
        run({"--voltmeters", "1", "--ammeters", "0", "--seconds", "1", "--lang", "en"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.starts_with("Export failed: ")) << result.err;
}

TEST_F(DemoCommandTest, NoRowsMeansNoFile) {
    // Half a second ends before the first row is due at the default interval. Having nothing to
    // export counts as success.
    const auto result = run({"--seconds", "0.5", "--lang", "en"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(lines(result.out).back(), "No records to export");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace quorvel::cli
