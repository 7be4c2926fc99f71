#include "ui/features/rail/sensor_rail.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/published_models.h"
#include "ui/features/rail/icon_tile.h"
#include "ui/features/rail/rail_button.h"

namespace quorvel {
namespace {

class SensorRailTest : public ::testing::Test {
protected:
    SensorRailTest() {
        rail = new SensorRail({.add = [this] { ++adds; },
                               .openGuide = [this] { ++guides; },
                               .openSettings = [this] { ++settings; },
                               .resetLayout = [this] { ++resets; },
                               .toggleFullscreen = [this] { ++fullscreenToggles; },
                               .toggleLanguage = [this] { ++languageToggles; }},
                              SensorRepository::maxSensors, &models.window);
        rail->resize(SensorRail::regularWidth, 700);
        models.window.resize(800, 700);
        models.window.show();
    }

    void showRepository() {
        rail->setSensors(models.repository->sensors(), models.repository->countTowardsLimit());
    }

    PublishedModels models{{.windowHost = true}};
    SensorRail* rail;
    int adds = 0;
    int guides = 0;
    int settings = 0;
    int resets = 0;
    int fullscreenToggles = 0;
    int languageToggles = 0;
};

TEST_F(SensorRailTest, EightSensorsDisableAddWithTheLimitTooltipAndRemovingOneEnablesIt) {
    models.addDemoSensors(8);
    showRepository();
    EXPECT_EQ(rail->countText(), "8/8");
    EXPECT_EQ(rail->tiles().size(), 8U);
    EXPECT_FALSE(rail->addButton().isEnabled());
    EXPECT_EQ(rail->addButton().toolTip(), QStringLiteral("已达到 8 台上限"));
    models.locale->setEnglish(true);
    EXPECT_EQ(rail->addButton().toolTip(), QStringLiteral("Maximum 8 sensors"));
    EXPECT_EQ(rail->addButton().accessibleName(), QStringLiteral("Maximum 8 sensors"));
    QTest::mouseClick(&rail->addButton(), Qt::LeftButton);
    EXPECT_EQ(adds, 0);

    const std::string second = models.repository->sensors()[1]->sensor().id;
    models.repository->remove(second);
    showRepository();
    EXPECT_EQ(rail->countText(), "7/8");
    EXPECT_TRUE(rail->addButton().isEnabled());
    EXPECT_EQ(rail->addButton().toolTip(), QStringLiteral("Add sensor"));
    QTest::mouseClick(&rail->addButton(), Qt::LeftButton);
    EXPECT_EQ(adds, 1);
}

TEST_F(SensorRailTest, TilesFollowTheListInOrderAndKeepTheirWidgets) {
    models.addDemoSensors(3);
    showRepository();
    const auto before = rail->tiles();
    ASSERT_EQ(before.size(), 3U);

    models.repository->remove(models.repository->sensors()[0]->sensor().id);
    models.addDemoSensors(1);
    showRepository();
    const auto sensors = models.repository->sensors();
    const auto after = rail->tiles();
    ASSERT_EQ(after.size(), 3U);
    for (std::size_t index = 0; index < sensors.size(); ++index) {
        EXPECT_EQ(after[index]->sensor(), sensors[index]) << index;
    }
    EXPECT_EQ(after[0], before[1]) << "the tile of a sensor that stays is kept";
    EXPECT_EQ(after[1], before[2]);
}

TEST_F(SensorRailTest, ButtonsNameTheirCommandInTheActiveLanguage) {
    const struct {
        bool english;
        bool fullscreen;
        QStringList names;
        QString fullscreenIcon;
    } cases[] = {
        {false,
         false,
         {"使用引导", "外观设置", "重置布局", "全屏", "切换为英文", "添加传感器"},
         "fullscreen"},
        {true,
         false,
         {"Guide", "Appearance", "Reset layout", "Fullscreen", "Switch to Chinese", "Add sensor"},
         "fullscreen"},
        {true,
         true,
         {"Guide", "Appearance", "Reset layout", "Exit fullscreen", "Switch to Chinese",
          "Add sensor"},
         "fullscreen_exit"},
        {false,
         true,
         {"使用引导", "外观设置", "重置布局", "退出全屏", "切换为英文", "添加传感器"},
         "fullscreen_exit"},
    };
    for (const auto& testCase : cases) {
        models.locale->setEnglish(testCase.english);
        rail->setFullscreen(testCase.fullscreen);
        QStringList names;
        for (RailButton* button :
             {&rail->guideButton(), &rail->appearanceButton(), &rail->resetButton(),
              &rail->fullscreenButton(), &rail->languageButton(), &rail->addButton()}) {
            EXPECT_EQ(button->toolTip(), button->accessibleName());
            names.append(button->accessibleName());
        }
        EXPECT_EQ(names, testCase.names);
        EXPECT_EQ(rail->fullscreenButton().iconName(), testCase.fullscreenIcon);
    }
}

TEST_F(SensorRailTest, ButtonsCallThePagesCommands) {
    QTest::mouseClick(&rail->guideButton(), Qt::LeftButton);
    QTest::mouseClick(&rail->appearanceButton(), Qt::LeftButton);
    QTest::mouseClick(&rail->resetButton(), Qt::LeftButton);
    QTest::mouseClick(&rail->fullscreenButton(), Qt::LeftButton);
    QTest::mouseClick(&rail->languageButton(), Qt::LeftButton);
    QTest::mouseClick(&rail->addButton(), Qt::LeftButton);
    EXPECT_EQ(guides, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(fullscreenToggles, 1);
    EXPECT_EQ(languageToggles, 1);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(rail->countText(), "0/8");
}

TEST_F(SensorRailTest, CompactNarrowsTheRail) {
    rail->setCompact(true);
    EXPECT_EQ(rail->width(), 60);
    rail->setCompact(false);
    EXPECT_EQ(rail->width(), 64);
}

}  // namespace
}  // namespace quorvel
