/*
 * Checks the question asked at startup when an earlier run left rows that were not exported. The
 * fixture writes such a lesson to the store, starts the offer on a visible window and looks the
 * dialog up afterwards, so a null result means that nothing was asked. The answers are then
 * checked on both sides: in the recorder, which may get the rows back, and in the store, where the
 * lesson stays open or is closed.
 */
#include "ui/features/records/lesson_restore_offer.h"

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "tests/support/published_models.h"
#include "tests/support/scoped_time_zone.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/modal/confirm_dialog.h"
#include "ui/modal/modal_layer.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class LessonRestoreOfferTest : public ::testing::Test {
protected:
    LessonRestoreOfferTest() {
        models.window.resize(1280, 720);
        models.window.show();
    }

    // A lesson the last run left unexported: two rows of a voltmeter, from 08:00 UTC.
    LessonId leaveUnfinishedLesson() {
        // The lesson is neither closed nor marked as exported here, and that is what makes it
        // unfinished.
        const LessonId id = models.lessonDatabase->startLesson(start);
        for (std::size_t row = 0; row < 2; ++row) {
            SnapshotEntry entry;
            entry.sensorId = "demo-voltage-1";
            entry.sensorName = "电压表";
            entry.channelName = "电压";
            entry.unitSymbol = "V";
            entry.decimals = 2;
            entry.value = 1.25 + static_cast<double>(row);
            models.lessonDatabase->appendRow(id, row, {start + std::chrono::seconds(row), {entry}});
        }
        return id;
    }

    // Returns null when no question is shown, so callers assert on the pointer before using it.
    // The lookup comes after settling, which gives the dialog time to appear.
    ConfirmDialog* offer() {
        LessonRestoreOffer::start(models.window);
        models.settle();
        return LessonRestoreOffer::question(models.window);
    }

    // Waits a full second after the click, longer than the plain settle() that follows the
    // opening.
    void answerAndSettle(QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        models.settle(1s);
    }

    // The question names the start of the lesson as a clock time, so the zone is fixed to make
    // 08:00 hold on every machine.
    ScopedTimeZone utc{"UTC0"};
    // 2025-03-07 08:00:00 UTC.
    std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    // Declared last, so it is built after the time zone is set and destroyed before the zone is
    // put back.
    PublishedModels models;
};

TEST_F(LessonRestoreOfferTest, AsksInTheInterfaceLanguage) {
    leaveUnfinishedLesson();
    ConfirmDialog* question = offer();
    ASSERT_NE(question, nullptr);
    // Title and message are both labels somewhere inside the dialog, so all texts are collected
    // and searched without relying on their order.
    const auto labels = question->findChildren<LiveLabel*>();
    std::vector<QString> texts;
    for (const LiveLabel* label : labels) {
        texts.push_back(label->text());
    }
    EXPECT_NE(std::ranges::find(texts, "恢复上次的记录？"), texts.end());
    EXPECT_NE(
        std::ranges::find(texts, "上次运行结束时，2025-03-07 08:00 开始的 2 组数据尚未导出。"),
        texts.end());
    EXPECT_EQ(question->confirmButton().text(), "恢复");
    EXPECT_EQ(question->cancelButton().text(), "放弃");
    // Switched while the dialog is open: the buttons already on screen must change their text.
    models.locale->setEnglish(true);
    EXPECT_EQ(question->confirmButton().text(), "Restore");
    EXPECT_EQ(question->cancelButton().text(), "Discard");
}

TEST_F(LessonRestoreOfferTest, RestoreBringsTheRowsBackAndDiscardLeavesThemInTheHistory) {
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restore" : "discard");
        // The restore pass leaves two rows in the recorder, and no offer is made once the recorder
        // holds something, so it is emptied before the second pass.
        models.recorder.clear();
        const LessonId id = leaveUnfinishedLesson();
        ConfirmDialog* question = offer();
        ASSERT_NE(question, nullptr);
        answerAndSettle(restore ? &question->confirmButton() : &question->cancelButton());

        const auto& lesson = models.lessonDatabase->stored.at(id);
        if (restore) {
            ASSERT_EQ(models.recorder.records().size(), 2U);
            EXPECT_EQ(models.recorder.records()[1].time, start + 1s);
            // The second row was stored as 1.25 + 1. These values are exact in binary, so plain
            // equality is enough.
            EXPECT_EQ(models.recorder.records()[1].entries.front().value, 2.25);
            // Recording goes on in the same stored lesson instead of a copy, which is why that
            // lesson must still be open.
            EXPECT_EQ(models.recorder.lesson(), id);
            EXPECT_FALSE(lesson.closed);
        } else {
            EXPECT_TRUE(models.recorder.isEmpty());
            EXPECT_TRUE(lesson.closed);
        }
        // Neither answer removes rows from the store; discarding only closes the lesson.
        EXPECT_EQ(lesson.rows.size(), 2U);
    }
}

TEST_F(LessonRestoreOfferTest, AsksNothingWithoutAnUnfinishedLessonOrOnceThisRunRecorded) {
    EXPECT_EQ(offer(), nullptr);

    const LessonId exported = leaveUnfinishedLesson();
    // Both rows are marked as exported, so nothing is left to restore although the lesson was
    // never closed.
    models.lessonDatabase->markExported(exported, 2);
    EXPECT_EQ(offer(), nullptr);

    // A fresh unfinished lesson would bring up the question on its own, so the snapshot added next
    // is what must hold it back.
    leaveUnfinishedLesson();
    models.recorder.addSnapshot({start, {}});
    EXPECT_EQ(offer(), nullptr);
}

TEST_F(LessonRestoreOfferTest, DismissingAsksAgainAtTheNextStart) {
    const LessonId id = leaveUnfinishedLesson();
    ConfirmDialog* question = offer();
    ASSERT_NE(question, nullptr);
    // Closing the layer without pressing a button is no answer: the lesson stays open in the
    // store, and the next start asks again.
    ModalLayer::of(*question)->close();
    models.settle(1s);
    EXPECT_TRUE(models.recorder.isEmpty());
    EXPECT_FALSE(models.lessonDatabase->stored.at(id).closed);
    EXPECT_NE(offer(), nullptr);
}

}  // namespace
}  // namespace quorvel
