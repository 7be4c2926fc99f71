/*
 * Starts the whole Application and reads its state back through the models published on its root
 * window. The tests cover the defaults of a first start, settings carried from one run to the next
 * through a preferences file, and a run without any store. Each test gets its own temporary
 * directory, so every one begins without saved settings.
 */
#include "ui/core/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>

#include "base/manual_event_loop.h"
#include "platform/qsettings_preferences_store.h"

namespace quorvel {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, so it is put back here to keep one test
    // from changing the next.
    ~ApplicationTest() override { QLocale::setDefault(previousDefault); }

    // Every call opens the same file, which is what lets a second Application see what the first
    // one saved.
    std::shared_ptr<PreferencesStore> openStore() {
        auto store = QSettingsPreferencesStore::openFile(directory.filePath("Quorvel.ini"));
        EXPECT_NE(store, nullptr);
        return store;
    }

    // A default-constructed QLocale takes the default of that moment, here before the test body
    // creates an Application.
    QLocale previousDefault;
    QTemporaryDir directory;
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
};

TEST_F(ApplicationTest, AFirstStartShowsChineseSystemAppearanceAndTheOrangeAccent) {
    Application application(messenger, openStore());
    QuorvelApp& root = application.root();

    EXPECT_FALSE(readModel<LocaleController>(root).isEnglish());
    EXPECT_EQ(readModel<ThemeController>(root).mode(), ThemeMode::system);
    EXPECT_EQ(readModel<ThemeController>(root).accent(), 0xFFD84315U);
    EXPECT_FALSE(readModel<FullscreenController>(root).isFullscreen());
    EXPECT_EQ(root.windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_EQ(root.locale().name(), QStringLiteral("zh_CN"));
    auto* home = qobject_cast<QLabel*>(root.centralWidget());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->text(), QStringLiteral("Quorvel"));
}

TEST_F(ApplicationTest, EnglishAndDarkSurviveARestart) {
    {
        // The inner scope ends the first run completely before the file is opened again, so the
        // second run can only know the settings from the store.
        Application first(messenger, openStore());
        readModel<LocaleController>(first.root()).setEnglish(true);
        readModel<ThemeController>(first.root()).setMode(ThemeMode::dark);
    }
    Application second(messenger, openStore());

    EXPECT_TRUE(readModel<LocaleController>(second.root()).isEnglish());
    EXPECT_EQ(readModel<ThemeController>(second.root()).mode(), ThemeMode::dark);
    EXPECT_EQ(second.root().locale().language(), QLocale::English);
}

TEST_F(ApplicationTest, StartsWithoutAStoreAndKeepsChangesForTheRun) {
    Application application(messenger, nullptr);
    auto& locale = readModel<LocaleController>(application.root());
    EXPECT_FALSE(locale.isEnglish());

    locale.setEnglish(true);

    EXPECT_TRUE(locale.isEnglish());
    EXPECT_EQ(application.root().locale().language(), QLocale::English);
    EXPECT_EQ(application.root().centralWidget()->locale().language(), QLocale::English);
}

}  // namespace
}  // namespace quorvel
