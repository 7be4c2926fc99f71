/*
 * Checks that file writes run one after another on a thread of their own while the event loop goes
 * on, and that their outcomes come back through the loop. The writer is given the fixture's
 * write(), which blocks on a semaphore, so a test decides when each write may go on. A test first
 * queues writes, then releases permits, waits for the writer and settles the loop before it looks
 * at the outcomes.
 */
#include "platform/background_file_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/export/file_save_exception.h"
#include "tests/support/settle.h"
#include "tests/support/task_failure.h"

namespace quorvel {
namespace {

using testing::failureOf;

// Each write waits for the test's go, off the loop's thread, and then "writes" by noting the
// file's name, or fails for a file named "locked".
class BackgroundFileWriterTest : public ::testing::Test {
protected:
    // A write still waiting when a check failed must not keep the writer from ending.
    ~BackgroundFileWriterTest() override { go.release(8); }

    // On the loop's thread this sets a flag instead of waiting: a wait there would block the very
    // thread that has to release the permit, and the test would hang rather than fail.
    void write(const std::filesystem::path& path, std::string_view content) {
        if (std::this_thread::get_id() == loopThread) {
            wroteOnLoopThread = true;
        } else {
            go.acquire();
        }
        if (path.filename() == "locked") {
            throw FileSaveException("无法写入文件 locked：没有写入权限", path);
        }
        written.push_back(path.filename().string() + "=" + std::string(content));
    }

    const std::thread::id loopThread = std::this_thread::get_id();
    bool wroteOnLoopThread = false;
    std::counting_semaphore<> go{0};
    // Read only once the writer has no write going.
    std::vector<std::string> written;
    ManualEventLoop loop;
    // Declared last so that it is destroyed first, while the semaphore, the list and the loop that
    // its thread uses still exist.
    std::unique_ptr<BackgroundFileWriter> files = std::make_unique<BackgroundFileWriter>(
        loop, [this](const std::filesystem::path& path, std::string_view content) {
            write(path, content);
        });
};

TEST_F(BackgroundFileWriterTest, WritesInTheOrderAskedWhileTheLoopRunsAndHandsEachOutcomeBack) {
    auto first = files->write("a.csv", "1");
    auto locked = files->write("locked", "2");
    auto last = files->write("a.csv", "3");
    bool ticked = false;
    const Timer tick = loop.startTimer(std::chrono::seconds(1), [&] { ticked = true; });
    settle(loop, std::chrono::seconds(1));
    EXPECT_TRUE(ticked) << "the loop runs while the writes wait";
    EXPECT_FALSE(first.isDone());
    EXPECT_FALSE(wroteOnLoopThread);

    // One permit for each write. The failing one needs its own too, because write() waits before
    // it looks at the name.
    go.release(3);
    files->waitForWrites();
    EXPECT_FALSE(first.isDone()) << "outcomes come back through the event queue";
    settle(loop);
    // The failure between the two writes leaves no entry and does not hold up the one behind it.
    EXPECT_EQ(written, (std::vector<std::string>{"a.csv=1", "a.csv=3"}));
    EXPECT_EQ(failureOf(first), "");
    EXPECT_EQ(failureOf(locked), "无法写入文件 locked：没有写入权限");
    EXPECT_THROW(locked.result(), FileSaveException);
    EXPECT_EQ(failureOf(last), "");
}

TEST_F(BackgroundFileWriterTest, AWriterGoneBeforeItsOutcomeCameBackFailsTheWrite) {
    auto writing = files->write("a.csv", "1");
    go.release();
    // The loop has not run since the write was asked for, so the outcome cannot have been
    // delivered. Destroying the writer must finish the task itself, or its caller would wait for
    // ever.
    files.reset();
    ASSERT_TRUE(writing.isDone());
    EXPECT_THROW(writing.result(), FileSaveException);
    EXPECT_EQ(written, std::vector<std::string>{"a.csv=1"}) << "the file was written first";
}

TEST_F(BackgroundFileWriterTest, MadeContentIsMadeOnTheWritersThreadInTurnAndItsFailureFails) {
    std::thread::id madeOn;
    auto before = files->write("a.csv", "1");
    auto made = files->writeMade("sheet.pdf", [&madeOn] {
        madeOn = std::this_thread::get_id();
        return std::string("%PDF");
    });
    auto refused = files->writeMade(
        "b.pdf", []() -> std::string { throw std::runtime_error("无法生成 PDF"); });
    // Two permits are enough for three requests: "a.csv" and "sheet.pdf" take one each, while
    // "b.pdf" fails as its content is made and never reaches write().
    go.release(2);
    files->waitForWrites();
    settle(loop);
    EXPECT_NE(madeOn, loopThread);
    EXPECT_EQ(written, (std::vector<std::string>{"a.csv=1", "sheet.pdf=%PDF"}));
    EXPECT_EQ(failureOf(made), "");
    EXPECT_EQ(failureOf(refused), "无法生成 PDF");
    EXPECT_EQ(failureOf(before), "");
}

}  // namespace
}  // namespace quorvel
