/*
 * Polls a ClassViewSource on top of a real repository and recorder, with a demo sensor as input
 * and an event loop whose time is moved by hand. Each next() returns what has changed since the
 * call before, or nothing at all. The source therefore carries state from poll to poll, and the
 * order of polls, snapshots and clears decides what a test sees.
 */
#include "ui/features/class_view/logic/class_view_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/export/inline_file_writer.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "l10n/app_texts.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "ui/logic/app_palette.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class ClassViewSourceTest : public ::testing::Test {
protected:
    ClassViewSourceTest() {
        // The connection is a coroutine on the manual loop, so nobody waits for it. Moving the
        // time on by two seconds lets it finish and leaves a reading that a snapshot can record.
        startWithoutWaiting(connectVoltmeter());
        loop.advance(2s);
    }

    Task<> connectVoltmeter() { co_await repository->addDemoSensor(ChannelKind::voltage); }

    // The language is passed with every poll, so a call with other texts than before is itself a
    // change.
    std::optional<ClassViewUpdate> next(const AppTexts& l10n = chineseTexts) {
        return source.next(l10n, palettes);
    }

    // Members are built from top to bottom and destroyed in reverse. The loop comes first and the
    // source last, because the later ones hold on to the earlier.
    ManualEventLoop loop;
    FakePathService folders;
    InlineFileWriter files;
    DataRecorder recorder{loop, folders, files};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    ClassViewPalettes palettes{AppPalette::light(0xFF1A73E8), AppPalette::dark(0xFF1A73E8)};
    ClassViewSource source{*repository, recorder};
};

TEST_F(ClassViewSourceTest, FirstEverythingThenOnlyWhatChanged) {
    ASSERT_TRUE(repository->recordSnapshot());
    auto first = next();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->texts);
    EXPECT_TRUE(first->live);
    EXPECT_TRUE(first->resetRows);
    EXPECT_TRUE(first->columns);
    EXPECT_EQ(first->rows.size(), 1U);
    // A second poll with nothing new in between gives no update, not an empty one.
    EXPECT_FALSE(next());

    // A new reading changes the live values and nothing else.
    loop.advance(1s);
    auto reading = next();
    ASSERT_TRUE(reading);
    EXPECT_TRUE(reading->live);
    EXPECT_FALSE(reading->texts || reading->resetRows || reading->columns);
    EXPECT_TRUE(reading->rows.empty());

    // Two snapshots between polls arrive as two rows in one update, without a reset and without
    // the columns again.
    ASSERT_TRUE(repository->recordSnapshot());
    ASSERT_TRUE(repository->recordSnapshot());
    auto rows = next();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rows.size(), 2U);
    EXPECT_FALSE(rows->resetRows || rows->columns);
}

TEST_F(ClassViewSourceTest, ClearingOrSwitchingLanguageStartsTheRowsAgain) {
    ASSERT_TRUE(repository->recordSnapshot());
    ASSERT_TRUE(next());

    // Cleared and refilled to more rows than before within one poll: still a reset.
    recorder.clear();
    // One row was known before and two exist now. A look at the row count alone would take this
    // for one added row and keep the old one.
    ASSERT_TRUE(repository->recordSnapshot());
    ASSERT_TRUE(repository->recordSnapshot());
    auto refilled = next();
    ASSERT_TRUE(refilled);
    EXPECT_TRUE(refilled->resetRows);
    EXPECT_EQ(refilled->rows.size(), 2U);

    // Nothing was recorded since the last poll. The other language alone brings new texts and
    // columns, and both rows are sent again behind a reset.
    auto english = next(englishTexts);
    ASSERT_TRUE(english);
    ASSERT_TRUE(english->texts);
    EXPECT_NE(english->texts->find(R"("lang":"en")"), std::string::npos);
    EXPECT_TRUE(english->resetRows);
    EXPECT_EQ(english->rows.size(), 2U);
    ASSERT_TRUE(english->columns);
    EXPECT_NE(english->columns->find("Voltage"), std::string::npos) << *english->columns;
    EXPECT_FALSE(next(englishTexts));
}

}  // namespace
}  // namespace quorvel
