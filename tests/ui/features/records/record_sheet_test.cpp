/*
 * Drives the record sheet the way a user does, with clicks on its buttons, and checks the table,
 * subtitle, snack bar and files that result. Most tests put rows with fixed times and values
 * straight into the recorder, then open the sheet on the bench window. The slow folder tests
 * instead run a whole set of models whose file writes wait on a semaphore, to check that the event
 * loop goes on meanwhile. Tests that open the sheet repeatedly close its layer and let events run
 * before the next pass. The last test checks the splitting of column headers without a sheet.
 */
#include "ui/features/records/record_sheet.h"

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <semaphore>
#include <sstream>
#include <thread>
#include <vector>

#include "data/export/text_file.h"
#include "data/export/utf8_path.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/sheet_test_bench.h"
#include "tests/support/signal_entry.h"
#include "tests/support/temporary_directory.h"
#include "tests/ui/shown_snack_bar.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/records/record_chart.h"
#include "ui/features/records/record_chart_view.h"
#include "ui/features/records/record_table.h"
#include "ui/modal/confirm_dialog.h"
#include "ui/modal/sheet_header.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

SnapshotEntry entry(const std::string& sensor, const std::string& name, double value) {
    return signalEntry(sensor, name, "V", value, 2);
}

class RecordSheetTest : public SheetTestBench {
protected:
    // Rows 0 to count - 1, one second apart from 08:00:00 UTC; the second meter joins at row 6.
    void record(int count) {
        for (int row = 0; row < count; ++row) {
            SnapshotRecord snapshot{start + std::chrono::seconds(row), {}};
            // The value tells which row a cell came from: row 10 shows as 10.50 and row 0 as 0.50.
            snapshot.entries.push_back(entry("m-1", "Meter A", row + 0.5));
            // With record(11) the first page then mixes both kinds of row: rows 6 to 10 have a
            // value for the second meter, rows 1 to 5 have none.
            if (row >= 6) {
                snapshot.entries.push_back(entry("m-2", "Meter B", -row));
            }
            recorder.addSnapshot(snapshot);
        }
    }

    // A missing label and a hidden one both give an empty string, so comparing with the expected
    // text also checks that the label is visible.
    static QString shownText(const QWidget& root, const char* name) {
        const auto* label = root.findChild<QLabel*>(name);
        return label != nullptr && label->isVisible() ? label->text() : QString();
    }

    // The expected times, such as 08:00:10, are written in UTC; without a fixed zone they would
    // depend on the machine that runs the test.
    ScopedTimeZone utc{"UTC0"};
    // 2025-03-07 08:00:00 UTC.
    std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    TemporaryDirectory folder;
};

TEST_F(RecordSheetTest, PagesShowTenRowsNewestFirstWithDashesWhereAColumnIsMissing) {
    // One row more than a page holds, so the second page has exactly one row, the oldest.
    record(11);
    RecordSheet& sheet = RecordSheet::open(window);
    RecordTable& table = sheet.table();
    EXPECT_EQ(shownText(sheet, "sheetSubtitle"), "11 组数据 · 已自动保存");
    EXPECT_EQ(table.pageCount(), 2);
    EXPECT_EQ(table.shown().headers,
              (QStringList{"时间", "Meter A · Signal (V)", "Meter B · Signal (V)"}));
    ASSERT_EQ(table.shown().times.size(), 10U);
    EXPECT_EQ(table.shown().times.front(), "08:00:10");
    EXPECT_EQ(table.shown().values.front()[0], "10.50");
    EXPECT_EQ(table.shown().values.front()[1], "-10.00");
    // Newest first, the page runs from row 10 down to row 1. Row 1 comes before the second meter
    // joined, so its second value is absent rather than zero.
    EXPECT_EQ(table.shown().times.back(), "08:00:01");
    EXPECT_EQ(table.shown().values.back()[1], std::nullopt);
    EXPECT_EQ(shownText(sheet, "pageRows"), "第 1–10 行，共 11 行");

    auto* previous = sheet.findChild<IconButton*>("previousPage");
    auto* next = sheet.findChild<IconButton*>("nextPage");
    EXPECT_FALSE(previous->isEnabled());
    // The second page is also the last: it shows row 0 alone, and the next button turns itself
    // off.
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(table.shown().times.size(), 1U);
    EXPECT_EQ(table.shown().times.front(), "08:00:00");
    EXPECT_EQ(table.shown().values.front()[0], "0.50");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(accessibleName(*previous), "上一页");

    // The language changes while the sheet is open on page two. The texts must change in place and
    // the page must stay, hence 11–11 and not 1–10.
    locale->setEnglish(true);
    EXPECT_EQ(shownText(sheet, "pageRows"), "11–11 of 11");
    EXPECT_EQ(table.shown().headers.front(), "Time");
    EXPECT_EQ(accessibleName(*next), "Next page");
}

// The sheet is opened once and kept. No events are processed between a change to the recorder and
// the checks after it, so the sheet has to update within the recorder's own call.
TEST_F(RecordSheetTest, FollowsTheRecorderWhileOpen) {
    RecordSheet& sheet = RecordSheet::open(window);
    EXPECT_TRUE(sheet.table().showsEmptyState());
    EXPECT_EQ(shownText(sheet, "sheetSubtitle"), "每次记录会把所有已连接传感器的读数存为一行");
    EXPECT_FALSE(sheet.header().exportButton().isVisible());
    EXPECT_FALSE(sheet.header().clearButton().isVisible());

    record(1);
    EXPECT_FALSE(sheet.table().showsEmptyState());
    EXPECT_EQ(shownText(sheet, "sheetSubtitle"), "1 组数据 · 已自动保存");
    EXPECT_TRUE(sheet.header().exportButton().isVisible());
    // The clear button's accessible name is the same question that the confirmation dialog shows
    // as its title.
    EXPECT_EQ(accessibleName(sheet.header().clearButton()), "清空所有记录？");

    recorder.clear();
    EXPECT_TRUE(sheet.table().showsEmptyState());
    EXPECT_FALSE(sheet.header().exportButton().isVisible());
}

TEST_F(RecordSheetTest, ExportsToTheDownloadsFolderInTheInterfaceLanguage) {
    struct Case {
        bool english;
        const char* prefix;
        const char* header;
        const char* message;
    };
    // Each header begins with the three bytes of the UTF-8 byte order mark. A hex escape in C++
    // swallows every hex digit after it, so a header that began with a letter from A to F would
    // have to be a separate literal.
    const Case cases[] = {
        {false, "教学记录_", "\xEF\xBB\xBF时间,\"Meter A · Signal (V)\"", "已导出到 "},
        {true, "teaching-records_", "\xEF\xBB\xBFTime,\"Meter A · Signal (V)\"", "Saved to "},
    };
    paths.downloads = folder.path();
    record(2);
    for (const Case& test : cases) {
        locale->setEnglish(test.english);
        RecordSheet& sheet = RecordSheet::open(window);
        QTest::mouseClick(&sheet.header().exportButton(), Qt::LeftButton);
        // Gives the export and its message time to come through before the snack bar is read.
        settle(1s);
        const QString message = snackBarText();
        // This has to stop the test on a mismatch: the next statement cuts the prefix off by its
        // length and takes the rest as the path of the file.
        ASSERT_TRUE(message.startsWith(test.message)) << message.toStdString();
        const std::filesystem::path file =
            pathFromUtf8(message.mid(QString(test.message).size()).toStdString());
        EXPECT_EQ(file.parent_path(), folder.path());
        EXPECT_TRUE(utf8FromPath(file.filename()).starts_with(test.prefix));
        // Binary mode keeps the byte order mark and the line ends as they were written.
        std::ifstream in(file, std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        const std::string content = read.str();
        EXPECT_TRUE(content.starts_with(test.header)) << content;
        // One header and two recorded rows, each ended by a newline.
        EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 3);
        // The next pass opens the sheet again in the other language, so this one has to be gone
        // first.
        ModalLayer::of(sheet)->close();
        QApplication::processEvents();
    }
}

TEST_F(RecordSheetTest, AFailedExportSaysWhyAndKeepsTheRows) {
    // The downloads "folder" is a file: nothing can be written inside it.
    paths.downloads = folder.path() / "not-a-folder";
    // The temporary stream closes at the end of the statement, so the file is there before the
    // export is tried.
    std::ofstream(*paths.downloads) << "x";
    record(3);
    RecordSheet& sheet = RecordSheet::open(window);
    QTest::mouseClick(&sheet.header().exportButton(), Qt::LeftButton);
    settle(1s);
    EXPECT_TRUE(snackBarText().startsWith("导出失败：无法写入文件"))
        << snackBarText().toStdString();
    // A failed export must cost nothing: the three rows are still recorded and the sheet is still
    // the one open layer.
    EXPECT_EQ(recorder.records().size(), 3U);
    EXPECT_EQ(openLayers().size(), 1);
}

// Exports into a downloads folder that keeps every write waiting until the test lets it go, as a
// slow or network folder does.
class SlowFolderTest : public ::testing::Test {
protected:
    SlowFolderTest() {
        models.paths.downloads = folder.path();
        models.window.resize(1280, 720);
        models.window.show();
    }
    // A write still waiting when a check failed must not keep the writer from ending.
    ~SlowFolderTest() override { letWritesGo.release(8); }

    // Stands in for the models' file writer. Off the loop's thread it waits for a permit and then
    // really writes, so the test can read the file back. On the loop's thread it only notes the
    // fact and writes at once, which makes the test fail at its check instead of hanging.
    void writeSlowly(const std::filesystem::path& path, std::string_view content) {
        // Waiting on the loop's own thread would stop the test along with the dashboard.
        if (std::this_thread::get_id() == loopThread) {
            wroteOnLoopThread = true;
        } else {
            // Each write uses up one permit, so one release() lets one write through.
            letWritesGo.acquire();
        }
        writeTextFile(path, content);
    }

    ScopedTimeZone utc{"UTC0"};
    TemporaryDirectory folder;
    // Taken while the fixture is constructed, on the same thread that later runs the test body and
    // its event loop.
    const std::thread::id loopThread = std::this_thread::get_id();
    std::atomic<bool> wroteOnLoopThread = false;
    // Declared before the models, like the other members that writeSlowly() uses. Members are
    // destroyed in reverse order, so these outlive the models and a write that is still finishing.
    std::counting_semaphore<> letWritesGo{0};
    PublishedModels models{
        {.writeFiles = [this](const std::filesystem::path& path, std::string_view content) {
            writeSlowly(path, content);
        }}};
};

TEST_F(SlowFolderTest, ReadingsAndRowsGoOnWhileAnExportIsWrittenAndItsMessageFollows) {
    struct Case {
        const char* what;
        bool chart;
        const char* extension;
    };
    const std::vector<Case> cases{{"CSV", false, ".csv"}, {"picture", true, ".png"}};
    models.addDemoSensors(1);
    const std::shared_ptr<SensorController> sensor = models.repository->sensors().front();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Both cases count rows, so each starts from none: two before the export and a third
        // during it.
        models.recorder.clear();
        ASSERT_TRUE(models.repository->recordSnapshot());
        models.settle(1s);
        ASSERT_TRUE(models.repository->recordSnapshot());
        RecordSheet& sheet = RecordSheet::open(models.window);
        if (testCase.chart) {
            // The picture is saved from the chart view, so the sheet has to be switched to its
            // second segment first.
            QTest::mouseClick(&sheet.tableViewSwitch().segment(1), Qt::LeftButton);
            QTest::mouseClick(&sheet.chartView().saveButton(), Qt::LeftButton);
        } else {
            QTest::mouseClick(&sheet.header().exportButton(), Qt::LeftButton);
        }

        // The write waits; the sensor's readings and the sheet go on.
        const auto before = sensor->lastUpdated();
        models.settle(2s);
        EXPECT_GT(sensor->lastUpdated(), before);
        // This third row is taken while the write waits. It must show in the summary, but not in
        // the file whose export began with two.
        ASSERT_TRUE(models.repository->recordSnapshot());
        EXPECT_EQ(sheet.header().summary().text(), "3 组数据 · 已自动保存");
        // The success message ends with the file's path. Comparing the extension tells this
        // export's message from one left by the case before, which ends in .csv.
        EXPECT_FALSE(shownSnackBarText(models.window).endsWith(testCase.extension));
        EXPECT_FALSE(wroteOnLoopThread);

        // The order matters: the write cannot finish before it gets its permit, and the message
        // can only follow once the loop runs again after the write.
        letWritesGo.release();
        models.backgroundFiles->waitForWrites();
        models.settle();
        const QString message = shownSnackBarText(models.window);
        ASSERT_TRUE(message.startsWith("已导出到 ")) << message.toStdString();
        // The prefix checked above is five characters long, four Chinese ones and a space; the
        // path follows it.
        const std::filesystem::path file = pathFromUtf8(message.mid(5).toStdString());
        EXPECT_EQ(file.parent_path(), folder.path());
        EXPECT_EQ(file.extension(), testCase.extension);
        if (testCase.chart) {
            // Reads the picture back from disk. A file that cannot be decoded gives a null image
            // of size 0 by 0, so this also checks that the file is a readable image.
            EXPECT_EQ(QImage(QString::fromStdString(utf8FromPath(file))).size(),
                      RecordChart::pictureSize);
        } else {
            // The rows of when the export started: a header and two rows.
            std::ifstream in(file, std::ios::binary);
            const std::string content{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
            EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 3) << content;
        }
        ModalLayer::of(sheet)->close();
        models.settle();
    }
}

TEST_F(RecordSheetTest, ClearingAsksFirstAndOnlyAYesClears) {
    record(3);
    RecordSheet& sheet = RecordSheet::open(window);
    // Cancel has to come first: it leaves the three rows in place for the second pass, where the
    // yes clears them.
    for (const bool yes : {false, true}) {
        QTest::mouseClick(&sheet.header().clearButton(), Qt::LeftButton);
        // The question opens as a second layer over the sheet and is the last in the list.
        ASSERT_EQ(openLayers().size(), 2);
        // The cast gives null if the top layer holds something else, and the assertion then stops
        // the test before the dialog is used.
        auto* dialog = dynamic_cast<ConfirmDialog*>(&openLayers().back()->content());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->cancelButton().text(), "取消");
        EXPECT_EQ(dialog->confirmButton().text(), "清空");
        EXPECT_EQ(shownText(*dialog, "confirmTitle"), "清空所有记录？");
        QTest::mouseClick(yes ? &dialog->confirmButton() : &dialog->cancelButton(), Qt::LeftButton);
        EXPECT_EQ(openLayers().size(), 1) << "the record sheet stays open";
        EXPECT_EQ(recorder.isEmpty(), yes);
        QApplication::processEvents();
    }
    EXPECT_TRUE(sheet.table().showsEmptyState());
}

TEST_F(RecordSheetTest, TheTableIsAsWideAsTheSpaceOrItsColumnsAndScrollsSideways) {
    // Each pass adds a snapshot with one meter more than the last, so the table grows from one
    // value column to eight while the earlier rows stay.
    for (int sensor = 0; sensor < 8; ++sensor) {
        SnapshotRecord snapshot{start, {}};
        for (int column = 0; column <= sensor; ++column) {
            snapshot.entries.push_back(entry("m-" + std::to_string(column), "Meter", column));
        }
        recorder.addSnapshot(snapshot);
        RecordSheet& sheet = RecordSheet::open(window);
        // Lets the layout settle, since the widths below are read from the laid out widgets.
        QApplication::processEvents();
        const auto* scroller = sheet.findChild<QScrollArea*>("recordScroller");
        const int needed = RecordTable::timeColumnWidth + RecordTable::columnWidth * (sensor + 1);
        EXPECT_EQ(sheet.table().neededWidth(), needed);
        // The grid fills the viewport while its columns need less and keeps their full width once
        // they need more.
        EXPECT_EQ(sheet.table().grid().width(), std::max(needed, scroller->viewport()->width()));
        // The scroll bar has a range only when the columns are wider than the viewport; an exact
        // fit must not scroll.
        EXPECT_EQ(scroller->horizontalScrollBar()->maximum() > 0,
                  needed > scroller->viewport()->width());
        ModalLayer::of(sheet)->close();
        QApplication::processEvents();
    }
}

// A header that fits the width stays on one line. A longer one becomes two lines, the second
// ending in an ellipsis, and neither may be wider than the limit when measured in the same font.
TEST(TwoLineHeaderTest, KeepsShortHeadersAndCutsTheSecondLineOfLongOnes) {
    const QFont font("Sans", 12);
    EXPECT_EQ(twoLineHeader("Time", font, 170), QStringList{"Time"});
    const QString longer = "A very long device name · Another very long channel name (V)";
    const QStringList lines = twoLineHeader(longer, font, 120);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
    for (const QString& line : lines) {
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), 120);
    }
}

}  // namespace
}  // namespace quorvel
