/*
 * Pins the numbers behind a sensor card's layout: spacing by size class, the size of the digital
 * readout, the split between gauge and readout, and the mode labels. The functions under test are
 * called with plain numbers or a text table and need no widget, so a changed factor, floor or gap
 * shows up here directly. Where a size is clamped, the tables hold rows on both sides of the
 * limit.
 */
#include <gtest/gtest.h>

#include "l10n/app_texts.h"
#include "ui/features/card/logic/card_metrics.h"
#include "ui/features/card/logic/digital_readout_size.h"
#include "ui/features/card/logic/display_mode.h"
#include "ui/features/card/logic/hybrid_arrangement.h"

namespace quorvel {
namespace {

// Both sizes have the same height, so the width alone makes the second one compact. Paddings are
// compared as sums, which is what the body loses in that direction.
TEST(CardMetricsTest, CompactCardsUseTheSmallerSpacing) {
    const CardMetrics normal = CardMetrics::forSize(400, 300);
    const CardMetrics compact = CardMetrics::forSize(320, 300);
    EXPECT_FALSE(normal.compact);
    EXPECT_TRUE(compact.compact);
    EXPECT_EQ(normal.glyphSize, 46);
    EXPECT_EQ(compact.glyphSize, 34);
    EXPECT_EQ(normal.paddingLeft + normal.paddingRight, 36);
    EXPECT_EQ(compact.paddingTop + compact.paddingBottom, 26);
    EXPECT_EQ(compact.headerBodyGap, 2);
    EXPECT_EQ(normal.rangeGap, 8);
}

TEST(DigitalReadoutSizeTest, ValueSizeFitsTheAreaBetweenItsFloorAnd150) {
    struct Case {
        double width;
        double height;
        bool compact;
        double value;
        double unit;
    };
    const Case cases[] = {
        {600, 300, false, 138, 35.88},  // width-bound
        {600, 200, false, 120, 31.2},   // height-bound
        {200, 120, false, 48, 20},      // raised to the floor; the unit keeps its minimum
        {250, 100, true, 62, 16.12},    // compact: height-bound at 0.62
        {100, 60, true, 36, 15},        // compact floor
        {1000, 1000, false, 150, 39},   // capped
    };
    for (const Case& c : cases) {
        const DigitalReadoutSize size = DigitalReadoutSize::forArea(c.width, c.height, c.compact);
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(size.value, c.value, 1e-9);
        EXPECT_NEAR(size.unit, c.unit, 1e-9);
        EXPECT_NEAR(size.letterSpacing, -0.035 * c.value, 1e-9);
        EXPECT_NEAR(size.lineHeight, 0.95 * c.value, 1e-9);
        EXPECT_EQ(size.statusGap, c.compact ? 4 : 8);
    }
}

// The first argument is the width needed and the second the width available. A negative width
// counts as zero room, and an empty row in no room keeps scale 1 instead of dividing zero by zero.
TEST(DigitalReadoutSizeTest, ARowScalesDownToFitButNeverUp) {
    EXPECT_EQ(DigitalReadoutSize::fitScale(100, 200), 1);
    EXPECT_EQ(DigitalReadoutSize::fitScale(200, 200), 1);
    EXPECT_EQ(DigitalReadoutSize::fitScale(400, 200), 0.5);
    EXPECT_EQ(DigitalReadoutSize::fitScale(400, -5), 0);
    EXPECT_EQ(DigitalReadoutSize::fitScale(0, 0), 1);
}

// Stacked, the readout takes 0.32 of the height held between 76 and 100, and the gauge the rest
// less a gap of 2: at 250 high, 80 and 168. Side by side, the width less a gap of 8 is split 5 to
// 4: at 299 wide, 291 x 5/9 = 161.67 for the gauge.
TEST(HybridArrangementTest, StacksOnlyFrom300By180) {
    struct Case {
        double width;
        double height;
        bool stacked;
        HybridArrangement::Slot gauge;
        HybridArrangement::Slot readout;
    };
    const Case cases[] = {
        {300, 180, true, {0, 0, 300, 102}, {0, 104, 300, 76}},
        {320, 200, true, {0, 0, 320, 122}, {0, 124, 320, 76}},
        {600, 400, true, {0, 0, 600, 298}, {0, 300, 600, 100}},
        {500, 250, true, {0, 0, 500, 168}, {0, 170, 500, 80}},
        {299,
         180,
         false,
         {0, 0, 161.66666666666666, 180},
         {169.66666666666666, 0, 129.33333333333334, 180}},
        {320,
         170,
         false,
         {0, 0, 173.33333333333334, 170},
         {181.33333333333334, 0, 138.66666666666666, 170}},
        {280,
         300,
         false,
         {0, 0, 151.11111111111111, 300},
         {159.11111111111111, 0, 120.88888888888889, 300}},
    };
    for (const Case& c : cases) {
        const HybridArrangement arrangement = HybridArrangement::forArea(c.width, c.height);
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(arrangement.stacked, c.stacked);
        EXPECT_NEAR(arrangement.gauge.width, c.gauge.width, 1e-9);
        EXPECT_NEAR(arrangement.gauge.height, c.gauge.height, 1e-9);
        EXPECT_NEAR(arrangement.readout.x, c.readout.x, 1e-9);
        EXPECT_NEAR(arrangement.readout.y, c.readout.y, 1e-9);
        EXPECT_NEAR(arrangement.readout.width, c.readout.width, 1e-9);
        EXPECT_NEAR(arrangement.readout.height, c.readout.height, 1e-9);
    }
}

// The text table passed in decides the language, so one mode yields different labels without any
// global language setting.
TEST(DisplayModeTest, LabelsInBothLanguages) {
    const AppTexts& zh = lookupAppLocalizations("zh");
    const AppTexts& en = lookupAppLocalizations("en");
    EXPECT_EQ(displayModeLabel(zh, DisplayMode::digital), "数字显示");
    EXPECT_EQ(displayModeLabel(zh, DisplayMode::analog), "指针显示");
    EXPECT_EQ(displayModeLabel(zh, DisplayMode::hybrid), "混合显示");
    EXPECT_EQ(displayModeLabel(en, DisplayMode::digital), "Digital");
    EXPECT_EQ(displayModeLabel(en, DisplayMode::analog), "Analog");
    EXPECT_EQ(displayModeLabel(en, DisplayMode::hybrid), "Hybrid");
    EXPECT_EQ(displayModeLabel(zh, DisplayMode::trend), "曲线");
    EXPECT_EQ(displayModeLabel(en, DisplayMode::trend), "Trend");
}

}  // namespace
}  // namespace quorvel
