#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <functional>
#include <vector>

#include "data/data_recorder.h"
#include "tests/support/published_models.h"
#include "tests/support/style_change_counter.h"
#include "ui/features/card/sensor_card.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/features/guide/guide_dialog.h"
#include "ui/features/records/record_sheet.h"

namespace quorvel {
namespace {

struct SwitchEnd {
    ThemeMode mode;
    bool english;
};

// A screen over the dashboard with two streaming sensors; returns what to take a picture of.
using ScreenUnderSwitch = std::function<QWidget&(PublishedModels&, DashboardPage&)>;

// The picture of `screen` built in `start` and, when `end` differs, switched to it afterwards.
// Both ways take the same steps on the virtual clock, so that the readings match.
QImage shootSwitch(const ScreenUnderSwitch& screen, SwitchEnd start, SwitchEnd end,
                   int* restyles = nullptr) {
    // Started the way the program starts: with the settings stored, before any widget exists.
    PublishedModels models(
        {.windowHost = true,
         .settings = {{"app.theme_mode", start.mode == ThemeMode::dark ? "dark" : "light"},
                      {"app.locale", start.english ? "en" : "zh"}}});
    auto* page = new DashboardPage(&models.window);
    models.window.resize(1280, 720);
    page->resize(1280, 720);
    models.window.show();
    models.addDemoSensors(2);
    // Rows at fixed times, so that both ways show the same clock.
    for (int row = 0; row < 3; ++row) {
        SnapshotEntry voltage;
        voltage.sensorId = "demo-voltage-1";
        voltage.sensorName = "电压表";
        voltage.channelName = "Voltage";
        voltage.unitSymbol = "V";
        voltage.decimals = 2;
        voltage.value = 1.5 + row;
        models.recorder.addSnapshot(
            {std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000 + row)),
             {voltage}});
    }
    QWidget& shown = screen(models, *page);
    models.settle();
    const StyleChangeCounter counter(*page);
    models.theme->setMode(end.mode);
    models.locale->setEnglish(end.english);
    models.settle();
    if (restyles != nullptr) {
        *restyles = counter.count();
    }
    return shown.grab().toImage();
}

// A switch of theme or language ends in the very pixels of the same screens started in the new
// theme or language, and it never polishes the dashboard again: the standard controls (buttons,
// menus, scroll bars) take their colours when they paint.
TEST(SwitchedLook, ScreensSwitchedToAThemeAndLanguageLookAsIfStartedInThem) {
    // An open menu holds the keyboard and the pointer: only the system's appearance can switch
    // the theme under it, and nothing the language.
    struct Screen {
        const char* name;
        bool languageToo;
        ScreenUnderSwitch screen;
    };
    const std::vector<Screen> screens = {
        {"dashboard", true, [](PublishedModels&, DashboardPage& page) -> QWidget& { return page; }},
        {"records", true,
         [](PublishedModels& models, DashboardPage& page) -> QWidget& {
             RecordSheet::open(page);
             return models.window;
         }},
        {"guide", true,
         [](PublishedModels& models, DashboardPage& page) -> QWidget& {
             showGuideDialog(page);
             return models.window;
         }},
        {"card menu", false,
         [](PublishedModels& models, DashboardPage& page) -> QWidget& {
             QMenu* menu = page.findChild<SensorCard*>()->openMenu();
             models.settle();
             return *menu;
         }},
    };
    // Each switch both ways; the language in either brightness.
    struct Switch {
        SwitchEnd from;
        SwitchEnd to;
    };
    const std::vector<Switch> switches = {
        {{ThemeMode::light, false}, {ThemeMode::dark, false}},
        {{ThemeMode::dark, true}, {ThemeMode::light, true}},
        {{ThemeMode::light, false}, {ThemeMode::light, true}},
        {{ThemeMode::dark, true}, {ThemeMode::dark, false}},
    };
    for (const auto& [name, languageToo, screen] : screens) {
        for (const auto& [from, to] : switches) {
            if (!languageToo && from.english != to.english) {
                continue;
            }
            SCOPED_TRACE(::testing::Message()
                         << name << ", to " << (to.mode == ThemeMode::dark ? "dark" : "light")
                         << (to.english ? " en" : " zh"));
            int restyles = -1;
            const QImage switched = shootSwitch(screen, from, to, &restyles);
            const QImage started = shootSwitch(screen, to, to);
            ASSERT_FALSE(switched.isNull());
            EXPECT_EQ(switched.size(), started.size());
            EXPECT_TRUE(switched == started);
            EXPECT_NE(switched, shootSwitch(screen, from, from)) << "the switch shows";
            EXPECT_EQ(restyles, 0);
        }
    }
}

}  // namespace
}  // namespace quorvel
