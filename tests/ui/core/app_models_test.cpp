/*
 * Publishes one set of models on a root widget and checks how widgets reach them: lookup by type
 * from the root or below it, an exception outside that tree, and change callbacks that end with
 * the widget they belong to. The fixture builds the models on a manual event loop and publishes
 * them in its constructor, so a test only has to hang its own widgets below the root.
 */
#include "ui/core/app_models.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "host/channel_messenger.h"
#include "host/fullscreen_service.h"
#include "host/window_size_service.h"
#include "platform/qt_path_service.h"
#include "ui/core/active_theme.h"
#include "ui/core/watch.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {
namespace {

class AppModelsTest : public ::testing::Test {
protected:
    // The body runs once all members are built, so root can be used here although it is declared
    // last.
    AppModelsTest() { models.publishTo(root); }

    // Members are built from top to bottom and destroyed in reverse, so whatever takes a reference
    // must stay below the object it refers to. With root last, it and the widgets below it go
    // before the models do.
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    std::unique_ptr<ThemeController> theme = ThemeController::load(nullptr);
    std::unique_ptr<LocaleController> locale = LocaleController::load(nullptr);
    FullscreenService fullscreenService{messenger};
    FullscreenController fullscreen{fullscreenService};
    WindowSizeService windowSize{messenger};
    QtPathService paths;
    DataRecorder recorder{loop, paths};
    DemoTransport demo{loop};
    // Stands in for the Bluetooth transport: it never discovers anything.
    DemoTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    ActiveTheme activeTheme{*theme, false};
    AppModels models{*theme, *locale, fullscreen, recorder, *repository, windowSize, activeTheme};
    QWidget root;
};

TEST_F(AppModelsTest, AnyObjectBelowTheRootFindsEachModelByType) {
    // A QDialog is a window of its own even with a parent, but its parent chain still runs over
    // label and page to root, so the lookup has to succeed from there too.
    auto* page = new QWidget(&root);
    auto* label = new QLabel(page);
    auto* dialog = new QDialog(label);

    for (const QObject* object : {static_cast<QObject*>(&root), static_cast<QObject*>(label),
                                  static_cast<QObject*>(dialog)}) {
        EXPECT_EQ(&readModel<ThemeController>(*object), theme.get());
        EXPECT_EQ(&readModel<LocaleController>(*object), locale.get());
        EXPECT_EQ(&readModel<FullscreenController>(*object), &fullscreen);
        EXPECT_EQ(&readModel<DataRecorder>(*object), &recorder);
        EXPECT_EQ(&readModel<SensorRepository>(*object), repository.get());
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
    EXPECT_EQ(&watched, locale.get());

    // The first toggle reaches both callbacks. The page is gone before the second, which therefore
    // reaches only root: 1 call against 2. A callback outliving its page would make it 2 and 2.
    locale->toggle();
    delete page;
    locale->toggle();

    EXPECT_EQ(pageCalls, 1);
    EXPECT_EQ(rootCalls, 2);
}

}  // namespace
}  // namespace quorvel
