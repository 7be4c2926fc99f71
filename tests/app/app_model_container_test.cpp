/*
 * Starts the application's models and root window on fake ports and checks them together: the
 * defaults of a first start, settings kept over a restart, a language switch, and running with no
 * store. Each test builds its container through start() and then reads the models, the window and
 * the labels of the home page. Stores opened by one test share a file in its temporary directory,
 * which is how a second start finds what the first one saved.
 */
#include "app/app_model_container.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include "base/manual_event_loop.h"
#include "platform/qsettings_preferences_store.h"
#include "tests/support/fake_app_ports.h"
#include "ui/logic/color/hct.h"
#include "ui/logic/color/scheme_fidelity.h"

namespace quorvel {
namespace {

// Looks through the labels at any depth below the central widget and needs the whole text to
// match. The labels are looked up anew on each call, so it also works after the page has been
// rebuilt.
bool homeShows(const QuorvelApp& root, const QString& text) {
    for (const QLabel* label : root.centralWidget()->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

class AppModelContainerTest : public ::testing::Test {
protected:
    // The default locale is shared by the whole process, so it is put back to keep one test's
    // language out of the next.
    ~AppModelContainerTest() override { QLocale::setDefault(previousDefault); }

    // Reduced motion: the first frame and every change show the final theme.
    std::unique_ptr<AppModelContainer> start(std::shared_ptr<PreferencesStore> store) {
        return std::make_unique<AppModelContainer>(ports.on(loop, messenger, std::move(store)));
    }

    std::shared_ptr<PreferencesStore> openStore() {
        // The same path each time within a test: opening again after a restart reads the earlier
        // settings.
        auto store = QSettingsPreferencesStore::openFile(directory.filePath("Quorvel.ini"));
        EXPECT_NE(store, nullptr);
        return store;
    }

    // A default-constructed QLocale copies the current default, so this holds the value from
    // before the test starts anything.
    QLocale previousDefault;
    QTemporaryDir directory;
    // Declared before the messenger and the ports because both are built from it.
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    FakeAppPorts ports{loop};
};

TEST_F(AppModelContainerTest, AFirstStartShowsChineseSystemAppearanceAndTheOrangeAccent) {
    const auto container = start(openStore());
    QuorvelApp& root = container->root();

    EXPECT_FALSE(readModel<LocaleController>(root).isEnglish());
    EXPECT_EQ(readModel<ThemeController>(root).mode(), ThemeMode::system);
    EXPECT_EQ(readModel<ThemeController>(root).accent(), 0xFFD84315U);
    EXPECT_FALSE(readModel<FullscreenController>(root).isFullscreen());
    EXPECT_EQ(root.windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_EQ(root.locale().name(), QStringLiteral("zh_CN"));
    EXPECT_TRUE(homeShows(root, QStringLiteral("还没有传感器")));
    EXPECT_FALSE(readModel<SensorRepository>(root).isScanning());
    EXPECT_TRUE(readModel<DataRecorder>(root).isEmpty());
}

TEST_F(AppModelContainerTest, EnglishAndDarkSurviveARestart) {
    {
        // The inner scope destroys the first container and its store before the second start, so
        // the settings can only come back from the file.
        const auto first = start(openStore());
        readModel<LocaleController>(first->root()).setEnglish(true);
        readModel<ThemeController>(first->root()).setMode(ThemeMode::dark);
    }
    const auto second = start(openStore());
    QuorvelApp& root = second->root();

    EXPECT_TRUE(readModel<LocaleController>(root).isEnglish());
    EXPECT_EQ(readModel<ThemeController>(root).mode(), ThemeMode::dark);
    EXPECT_EQ(root.locale().language(), QLocale::English);
    EXPECT_EQ(root.windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_TRUE(homeShows(root, QStringLiteral("No sensors yet")));

    // The test never changes the accent, so the expected dark palette is derived from the accent
    // of a first start.
    const std::uint32_t primary = color::schemeFidelity(color::Hct::fromArgb(0xFFD84315), true)
                                      .argb(color::ColorRole::primary);
    EXPECT_EQ(appPalette(root), AppPalette::dark(primary));
    // The window colour is checked on the application's palette too, not just on the root's own.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), 0xFF0A1220U);
}

TEST_F(AppModelContainerTest, SwitchingTheLanguageRebuildsTheTexts) {
    // With no store there is no saved language, so the run begins in Chinese and the switch to
    // English is a real change. Switching back covers the other direction.
    const auto container = start(nullptr);
    QuorvelApp& root = container->root();

    readModel<LocaleController>(root).setEnglish(true);
    EXPECT_TRUE(homeShows(root, QStringLiteral("No sensors yet")));

    readModel<LocaleController>(root).setEnglish(false);
    EXPECT_TRUE(homeShows(root, QStringLiteral("还没有传感器")));
}

TEST_F(AppModelContainerTest, StartsWithoutAStoreAndKeepsChangesForTheRun) {
    const auto container = start(nullptr);
    auto& locale = readModel<LocaleController>(container->root());
    EXPECT_FALSE(locale.isEnglish());

    locale.setEnglish(true);

    EXPECT_TRUE(locale.isEnglish());
    EXPECT_EQ(container->root().locale().language(), QLocale::English);
    // The central widget is checked separately from the root, since the language has to reach the
    // page inside the window as well.
    EXPECT_EQ(container->root().centralWidget()->locale().language(), QLocale::English);
}

}  // namespace
}  // namespace quorvel
