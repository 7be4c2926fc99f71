/*
 * Runs the lessons and demo commands against a store in a temporary folder and checks their
 * status, output and files. The demo fills the store through its --store option, and the lessons
 * command then reads the same path. The last test, built only outside Windows, runs the real
 * program in a child process, kills it while it records and compares what it printed with what the
 * store holds.
 */
#include "cli/lessons_command.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/demo_command.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/temporary_directory.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

#include "storage/sqlite_lesson_database.h"
#endif

namespace quorvel::cli {
namespace {

namespace fs = std::filesystem;

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// Binary mode keeps line endings as stored, so a comparison covers each byte. A file that cannot
// be opened reads as empty text.
std::string readStoredCsv(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A final newline adds no line: "a\nb\n" gives two.
std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

class LessonsCommandTest : public ::testing::Test {
protected:
    // A demo run without --csv still reports an export, so the downloads folder is the test's own.
    LessonsCommandTest() { paths.downloads = folder.path(); }

    CliResult lessons(const std::vector<std::string>& arguments) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runLessons(arguments, {out, err}, store);
        return {status, out.str(), err.str()};
    }

    CliResult demo(const std::vector<std::string>& arguments) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runDemo(arguments, {out, err}, paths);
        return {status, out.str(), err.str()};
    }

    // Declared before `store`, whose initializer reads its path.
    TemporaryDirectory folder;
    FakePathService paths;
    fs::path store = folder.path() / "data" / "lessons.db";
};

TEST_F(LessonsCommandTest, ListsAStoredDemoAndExportsTheSameCsvAsTheDemo) {
    const std::string storeText = store.string();
    const std::string demoCsv = (folder.path() / "demo.csv").string();
    ASSERT_EQ(
        demo({"--store", storeText, "--seconds", "3", "--virtual-time", "--csv", demoCsv}).status,
        0);

    const CliResult listed = lessons({});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto listing = outputLines(listed.out);
    // The header and one lesson.
    ASSERT_EQ(listing.size(), 2U);
    EXPECT_EQ(listing[0], "ID\tSTARTED\tROWS\tSENSORS");
    EXPECT_TRUE(listing[1].starts_with("1\t")) << listing[1];
    // Three virtual seconds give three rows. The start time, between the ID and this part, is left
    // unchecked.
    EXPECT_NE(listing[1].find("\t3\t电压表, 电流表\t(not exported)"), std::string::npos)
        << listing[1];

    const std::string exported = (folder.path() / "lesson.csv").string();
    const CliResult run = lessons({"export", "1", "--csv", exported});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readStoredCsv(exported), readStoredCsv(demoCsv));
}

TEST_F(LessonsCommandTest, RefusesWrongCommandLinesAndUnknownLessons) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The last case is a well-formed command that fails only because the store has no such lesson;
    // the others are refused for their arguments.
    const std::vector<Case> cases = {
        {{"export"}, "export needs a lesson ID"},
        {{"export", "x1", "--csv", "a.csv"}, "export takes a lesson ID as listed, not 'x1'"},
        {{"export", "1"}, "export needs --csv PATH"},
        {{"--csv", "a.csv"}, "--csv belongs to export"},
        {{"--store"}, "--store needs a value"},
        {{"--lang", "fr"}, "--lang takes zh or en, not 'fr'"},
        {{"--verbose"}, "unknown option '--verbose'"},
        {{"export", "7", "--csv", "a.csv"}, "no lesson 7 is stored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliResult run = lessons(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Runs after the refused commands, so it also shows that none of them left a lesson behind.
    EXPECT_EQ(lessons({}).out, "No lessons are stored.\n");
}

TEST_F(LessonsCommandTest, AStoreThatCannotBeOpenedSaysWhy) {
    // The store's path is data/lessons.db, so a plain file named "data" keeps its folder from
    // being created. The temporary stream closes the file at the end of the statement, before the
    // command runs.
    std::ofstream(folder.path() / "data") << "a file where the folder should be";
    const CliResult listed = lessons({});
    EXPECT_EQ(listed.status, 1);
    // No --lang is given, and the reason is expected in Chinese.
    EXPECT_NE(listed.err.find("数据文件夹无法创建"), std::string::npos) << listed.err;

    // The demo records on, in memory, and says once why its rows are not saved.
    const CliResult run = demo({"--store", store.string(), "--seconds", "3", "--virtual-time"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(outputLines(run.err).size(), 1U) << run.err;
    EXPECT_NE(run.err.find("数据文件夹无法创建"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("已导出到"), std::string::npos);
}

#ifndef _WIN32
// A real process killed with SIGKILL during a timed recording every 0.5 s: every row it printed
// as recorded is stored, exactly as printed.
TEST_F(LessonsCommandTest, EveryRowPrintedBeforeAKillIsStored) {
    std::array<int, 2> output{};
    ASSERT_EQ(pipe(output.data()), 0);
    const std::string storeText = store.string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child's standard output becomes the pipe; both original descriptors can then be
        // closed.
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(QUORVEL_CLI_PROGRAM, QUORVEL_CLI_PROGRAM, "demo", "--store", storeText.c_str(),
              "--seconds", "60", "--record-every", "0.5", "--lang", "en",
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers the child
        // inherited from the test process.
        _exit(127);
    }
    // While the parent held a write end, fgets would wait forever for the end of the output if the
    // child stopped early.
    close(output[1]);
    FILE* stream = fdopen(output[0], "r");
    std::vector<std::string> printed;
    std::array<char, 4096> buffer{};
    // Two sensor outputLines, then the rows; killed once five rows are out (about 2.5 s).
    while (printed.size() < 7 &&
           std::fgets(buffer.data(), static_cast<int>(buffer.size()), stream) != nullptr) {
        printed.emplace_back(buffer.data());
    }
    // The recording is set to last 60 s, so it is still under way here.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::fclose(stream);
    // Checked only after the child is reaped and the stream closed, since a failed ASSERT leaves
    // the test at once. A child that ended by itself, as after a failed execl, fails here.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(printed.size(), 7U);

    SqliteLessonDatabase database(store);
    const auto stored = database.lessons();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_TRUE(stored[0].unfinished);
    const auto rows = database.rows(stored[0].id);
    // At least five, not exactly: a row may be stored whose line was not read before the kill.
    ASSERT_GE(rows.size(), 5U);
    const std::string exported = (folder.path() / "after-kill.csv").string();
    ASSERT_EQ(
        lessons({"export", std::to_string(stored[0].id), "--csv", exported, "--lang", "en"}).status,
        0);
    const std::string csv = readStoredCsv(exported);
    // Skips the two sensor lines; indices 2 to 6 are the five rows.
    for (std::size_t i = 2; i < printed.size(); ++i) {
        // The row's time as printed, "2027-01-05 00:49:00.353", starts its CSV line.
        const std::string time = printed[i].substr(0, 23);
        EXPECT_NE(csv.find("\"" + time + "\""), std::string::npos) << time;
    }
}
#endif

}  // namespace
}  // namespace quorvel::cli
