/*
 * Drives the lesson history sheet in a window with simulated mouse clicks. The fixture writes
 * lessons straight into the lesson store, opens the sheet, waits for the interface to settle and
 * then reads back what the widgets show or what the store holds. Sheets and dialogs stack as
 * layers, and the tests find the newest one by its C++ type. The store must be filled or made to
 * fail before the sheet opens, because the tests check what the sheet shows right after opening.
 */
#include "ui/features/records/lesson_history_sheet.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scoped_time_zone.h"
#include "tests/support/sheet_test_bench.h"
#include "tests/support/temporary_directory.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/features/records/record_sheet.h"
#include "ui/modal/confirm_dialog.h"
#include "ui/modal/modal_layer.h"
#include "ui/modal/sheet_header.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class LessonHistorySheetTest : public SheetTestBench {
protected:
    // A stored lesson of `rows` rows of one meter, started `minutes` after 08:00 UTC.
    LessonId storeLesson(int minutes, std::size_t rows, const std::string& sensor) {
        // The offset decides the order and the time shown: 50 minutes gives a row that reads
        // 08:50.
        const auto started = start + std::chrono::minutes(minutes);
        const LessonId id = lessonDatabase->startLesson(started);
        for (std::size_t row = 0; row < rows; ++row) {
            SnapshotEntry entry;
            entry.sensorId = sensor;
            entry.sensorName = sensor;
            entry.channelName = "Signal";
            entry.unitSymbol = "V";
            entry.decimals = 2;
            // The values differ from row to row: 0.25, 1.25, 2.25 and so on.
            entry.value = static_cast<double>(row) + 0.25;
            lessonDatabase->appendRow(id, row, {started + std::chrono::seconds(row), {entry}});
        }
        // Closing comes after the last row and leaves a finished lesson, not one still being
        // recorded.
        lessonDatabase->closeLesson(id);
        return id;
    }

    LessonHistorySheet& openHistory() {
        LessonHistorySheet& sheet = LessonHistorySheet::open(window);
        settle();
        return sheet;
    }

    // The open dialog of type T on top, if any (these types have no meta-object of their own).
    template <typename T>
    T* topmost() const {
        // The last layer counts as the top one. An empty list has to be caught first, because
        // back() needs an element.
        const auto layers = openLayers();
        if (layers.isEmpty()) {
            return nullptr;
        }
        // A typed findChildren goes by meta-object and would not tell these classes from their
        // base, so every descendant widget is listed and dynamic_cast picks the match. The layer
        // widget itself is not examined, only what lies inside it.
        for (QWidget* widget : layers.back()->findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<T*>(widget)) {
                return found;
            }
        }
        return nullptr;
    }

    // Reads the lines as displayed, in the order of lessons(). Each line is reached from its open
    // button through the parent widget, so this depends on the button being a direct child of the
    // line and on the wanted text being the first LiveLabel found there.
    static std::vector<QString> rowTexts(const LessonHistorySheet& sheet) {
        std::vector<QString> texts;
        for (std::size_t row = 0; row < sheet.lessons().size(); ++row) {
            const auto* line = sheet.openButton(row).parentWidget();
            texts.push_back(line->findChild<LiveLabel*>()->text());
        }
        return texts;
    }

    // The expected texts contain clock times, so the zone is pinned; otherwise 08:50 would hold
    // only on a machine set to UTC.
    ScopedTimeZone utc{"UTC0"};
    // 2025-03-07 08:00:00 UTC.
    std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    TemporaryDirectory folder;
};

// Comparing the whole vector checks order and number together: a third line for the current lesson
// would fail it as surely as a wrong order.
TEST_F(LessonHistorySheetTest, ListsEarlierLessonsNewestFirstWithoutTheCurrentOne) {
    storeLesson(0, 3, "Meter A");
    storeLesson(50, 12, "Meter B");
    SnapshotEntry entry;
    entry.sensorId = "now";
    // At 10:00 this is the newest lesson of all, so it would head the list if it were not left
    // out.
    recorder.addSnapshot({start + 2h, {entry}});  // the current lesson, stored as the third

    LessonHistorySheet& sheet = openHistory();
    EXPECT_EQ(rowTexts(sheet), (std::vector<QString>{"2025-03-07 08:50 · 12 组数据 · Meter B",
                                                     "2025-03-07 08:00 · 3 组数据 · Meter A"}));
    EXPECT_EQ(sheet.stateLabel().text(), "保留最近 500 节课的记录，最新的在前");
    // The language changes while the sheet is open, and the same widgets are read again, so their
    // texts have to follow without reopening.
    locale->setEnglish(true);
    EXPECT_EQ(rowTexts(sheet).front(), "2025-03-07 08:50 · 12 snapshots · Meter B");
    EXPECT_EQ(sheet.openButton(0).text(), "Open");
}

TEST_F(LessonHistorySheetTest, SaysWhenThereIsNoneOrTheStoreCannotBeRead) {
    LessonHistorySheet& empty = openHistory();
    EXPECT_TRUE(empty.lessons().empty());
    EXPECT_EQ(empty.stateLabel().text(), "还没有已保存的历史记录");
    // The first sheet is closed and given a full second to go before the next one opens. The
    // reference `empty` is not used after this.
    ModalLayer::of(empty)->close();
    settle(1s);

    // The store's own message is expected to appear in brackets inside the sheet's text.
    lessonDatabase->failure = "数据库文件正被另一个程序占用";
    LessonHistorySheet& failing = openHistory();
    EXPECT_EQ(failing.stateLabel().text(), "无法读取历史记录（数据库文件正被另一个程序占用）");
}

TEST_F(LessonHistorySheetTest, AnOpenedLessonShowsItsRowsAndExportsThemLikeTheRecordSheet) {
    // Points the export at the temporary folder, and has to happen before the export button is
    // clicked.
    paths.downloads = folder.path();
    const LessonId id = storeLesson(0, 3, "Meter A");
    LessonHistorySheet& history = openHistory();
    QTest::mouseClick(&history.openButton(0), Qt::LeftButton);
    settle();

    auto* shown = topmost<RecordSheet>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->header().summary().text(), "3 组数据 · 已自动保存");
    EXPECT_FALSE(shown->header().clearButton().isVisible());
    EXPECT_FALSE(shown->header().historyButton().isVisible());
    // Looking at an old lesson must not load its rows into the recorder, which belongs to the
    // current lesson.
    EXPECT_TRUE(recorder.isEmpty());

    QTest::mouseClick(&shown->header().exportButton(), Qt::LeftButton);
    settle();
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        files.push_back(file.path());
    }
    ASSERT_EQ(files.size(), 1U);
    EXPECT_TRUE(files[0].filename().string().starts_with("教学记录_"));
    // The export is also noted in the store: all three rows count as exported.
    EXPECT_EQ(lessonDatabase->stored.at(id).exportedRows, 3U);
}

TEST_F(LessonHistorySheetTest, DeletingAsksFirstAndOnlyAYesDeletes) {
    const LessonId kept = storeLesson(0, 3, "Meter A");
    const LessonId deleted = storeLesson(50, 2, "Meter B");
    LessonHistorySheet& sheet = openHistory();
    // The refusal comes first, so the same lesson is still there to be deleted in the second pass.
    // Button 0 belongs to Meter B both times, because the newest lesson is listed first.
    for (const bool yes : {false, true}) {
        QTest::mouseClick(&sheet.deleteButton(0), Qt::LeftButton);
        settle();
        auto* question = topmost<ConfirmDialog>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->confirmButton().text(), "删除");
        QTest::mouseClick(yes ? &question->confirmButton() : &question->cancelButton(),
                          Qt::LeftButton);
        settle(1s);
        EXPECT_EQ(lessonDatabase->stored.contains(deleted), !yes);
    }
    // The sheet stayed open throughout, so its own list must have dropped the deleted lesson too.
    ASSERT_EQ(sheet.lessons().size(), 1U);
    EXPECT_EQ(sheet.lessons().front().id, kept);
}

}  // namespace
}  // namespace quorvel
