/*
 * Checks that models published on a root widget can be found by type from objects below it, and
 * that a watcher's callback ends with its widget. PublishedModels supplies the window and the
 * models; the tests hang further widgets below that window and look up from there.
 */
#include "ui/shell/app_models.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <stdexcept>

#include "tests/support/published_models.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

class AppModelsTest : public ::testing::Test {
protected:
    // Must stay the first member: the references and pointers below are initialised from it, and
    // members are built in declaration order.
    PublishedModels published;
    QWidget& root = published.window;
    ThemeController* theme = published.theme;
    LocaleController* locale = published.locale;
    FullscreenController& fullscreen = published.fullscreen;
    DataRecorder& recorder = published.recorder;
    SensorRepository* repository = published.repository.get();
    TimedRecorder& timedRecorder = published.timedRecorder;
    RecordIntervalController* recordInterval = published.recordInterval;
    WindowSizeService& windowSize = published.windowSize;
    ActiveTheme& activeTheme = published.activeTheme;
};

TEST_F(AppModelsTest, AnyObjectBelowTheRootFindsEachModelByType) {
    auto* page = new QWidget(&root);
    auto* label = new QLabel(page);
    // A dialog is a window of its own, yet it keeps the label as its QObject parent, so the lookup
    // has to cross a window boundary.
    auto* dialog = new QDialog(label);

    for (const QObject* object : {static_cast<QObject*>(&root), static_cast<QObject*>(label),
                                  static_cast<QObject*>(dialog)}) {
        // Addresses are compared, so a copy of the model with equal contents would fail.
        EXPECT_EQ(&readModel<ThemeController>(*object), theme);
        EXPECT_EQ(&readModel<LocaleController>(*object), locale);
        EXPECT_EQ(&readModel<FullscreenController>(*object), &fullscreen);
        EXPECT_EQ(&readModel<DataRecorder>(*object), &recorder);
        EXPECT_EQ(&readModel<SensorRepository>(*object), repository);
        EXPECT_EQ(&readModel<TimedRecorder>(*object), &timedRecorder);
        EXPECT_EQ(&readModel<RecordIntervalController>(*object), recordInterval);
        EXPECT_EQ(&readModel<WindowSizeService>(*object), &windowSize);
        EXPECT_EQ(&readModel<ActiveTheme>(*object), &activeTheme);
    }
}

TEST_F(AppModelsTest, LookingUpOutsideAPublishedTreeIsAnError) {
    QWidget stray;
    EXPECT_THROW((void)readModel<ThemeController>(stray), std::logic_error);
}

TEST_F(AppModelsTest, AWatchingWidgetIsCalledOnEveryChangeUntilItIsDestroyed) {
    auto* page = new QWidget(&root);
    int pageCalls = 0;
    int rootCalls = 0;
    LocaleController& watched = watchModel<LocaleController>(*page, [&] { ++pageCalls; });
    watch(root, *locale, [&] { ++rootCalls; });
    EXPECT_EQ(&watched, locale);

    // The first toggle reaches both callbacks, the second just the root's, which gives 1 and 2.
    // Deleting the page in between also takes it off the root's list of children, so it is not
    // deleted twice.
    locale->toggle();
    delete page;
    locale->toggle();

    EXPECT_EQ(pageCalls, 1);
    EXPECT_EQ(rootCalls, 2);
}

}  // namespace
}  // namespace quorvel
