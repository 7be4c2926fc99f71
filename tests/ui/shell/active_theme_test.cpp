/*
 * Switches a theme controller between brightnesses and accents and checks what the active theme
 * shows, what its listeners hear and what the application's palette and style hold. Each test
 * builds the controller, hands it to the active theme and calls applyToApplication() before
 * looking at the application. The last constructor argument turns the transition on: without it a
 * change is complete when the setter returns, with it palette() moves towards target() in frames.
 */
#include "ui/shell/active_theme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <vector>

#include "tests/support/fake_system_appearance.h"
#include "tests/support/style_change_counter.h"
#include "tests/support/theme_transition.h"
#include "ui/shell/app_style.h"

namespace quorvel {
namespace {

// Packed as 0xAARRGGBB, the layout of QRgb, so palette colours compare with such numbers directly.
constexpr std::uint32_t activeOrange = 0xFFD84315;
constexpr std::uint32_t activeLightBlue = 0xFF3B82F6;

const FakeSystemAppearance activeLightSystem;

QRgb applicationWindowColor() {
    return QApplication::palette().color(QPalette::Window).rgba();
}

TEST(ActiveTheme, AppliesTheChosenThemeToTheApplicationAtOnceWithoutAnimation) {
    ThemeController controller(ThemeMode::light, activeOrange, nullptr);
    ActiveTheme active(controller, activeLightSystem, false);
    active.applyToApplication();
    int notifications = 0;
    // Added after applyToApplication(), so only later changes are counted. The counter is declared
    // first and so outlives the listener that refers to it.
    const Subscription subscription = active.addListener([&] { ++notifications; });

    EXPECT_EQ(active.theme(), AppTheme::light(activeOrange));
    EXPECT_EQ(applicationWindowColor(), 0xFFF4F7FBU);
    EXPECT_EQ(QApplication::palette().color(QPalette::ToolTipBase).rgba(), 0xFF0F1B2DU);

    controller.setMode(ThemeMode::dark);
    EXPECT_EQ(active.theme(), AppTheme::dark(activeOrange));
    EXPECT_EQ(applicationWindowColor(), 0xFF0A1220U);

    controller.setAccent(activeLightBlue);
    EXPECT_EQ(active.palette(), AppTheme::dark(activeLightBlue).palette());
    // One for the mode and one for the accent: without a transition there are no frames to report.
    EXPECT_EQ(notifications, 2);
}

TEST(ActiveTheme, SwitchingBrightnessInterpolatesOverTheTransition) {
    ThemeController controller(ThemeMode::light, activeOrange, nullptr);
    ActiveTheme active(controller, activeLightSystem, true);
    active.applyToApplication();
    std::vector<AppPalette> shown;
    const Subscription subscription =
        active.addListener([&] { shown.push_back(active.palette()); });

    // Started before the switch, so that a busy machine cannot make the transition look short.
    QElapsedTimer elapsed;
    elapsed.start();
    controller.setMode(ThemeMode::dark);
    EXPECT_EQ(active.target(), AppTheme::dark(activeOrange));
    EXPECT_EQ(active.palette(), AppTheme::light(activeOrange).palette());

    finishThemeTransition(active);
    // Qt's animation clock counts from its previous tick, which a busy machine delays by tens of
    // milliseconds: the transition may end that much early, but never at once.
    EXPECT_GE(elapsed.elapsed(), ActiveTheme::transitionDuration.count() / 2);
    EXPECT_EQ(active.theme(), AppTheme::dark(activeOrange));
    // A jump would report a single palette; two or more, the last exactly dark, show steps that
    // end without a rounding remainder.
    ASSERT_GE(shown.size(), 2U);
    EXPECT_EQ(shown.back(), AppTheme::dark(activeOrange).palette());
}

TEST(ActiveTheme, StandardControlsTakeTheNewThemeAtOnceWithoutRestylingAndPaintedOnesInterpolate) {
    ThemeController controller(ThemeMode::light, activeOrange, nullptr);
    ActiveTheme active(controller, activeLightSystem, true);
    active.applyToApplication();
    const AppTheme dark = AppTheme::dark(activeOrange);
    QPushButton probe(QStringLiteral("OK"));
    probe.show();
    StyleChangeCounter restyles(probe);

    // The cast throws if another style is installed. The reference is read again after the switch,
    // so the style object must stay in place: QApplication::setStyle() deletes the one it
    // replaces.
    const auto& style = dynamic_cast<const AppStyle&>(*QApplication::style());

    controller.setMode(ThemeMode::dark);
    EXPECT_EQ(applicationWindowColor(), dark.palette().background);
    EXPECT_EQ(style.theme(), dark);
    EXPECT_EQ(active.palette(), AppTheme::light(activeOrange).palette());

    bool sawAFrameBetween = false;
    finishThemeTransition(active, [&] {
        // Only a frame that has left the light palette and not yet reached the target counts, so
        // the first and last cannot satisfy this. Once true it stays true.
        sawAFrameBetween =
            sawAFrameBetween || (active.theme() != active.target() &&
                                 active.palette() != AppTheme::light(activeOrange).palette());
        EXPECT_EQ(style.theme(), dark);
    });
    EXPECT_TRUE(sawAFrameBetween);
    // Neither the switch nor its frames re-style: they hand over colours and repaint.
    EXPECT_EQ(restyles.count(), 0);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST(ActiveTheme, WidgetsDrawWithTheThemeStyle) {
    ThemeController controller(ThemeMode::dark, activeOrange, nullptr);
    ActiveTheme active(controller, activeLightSystem, false);
    active.applyToApplication();
    const AppTheme& theme = active.theme();

    // Qt's common style answers 700 here, so 350 comes from the app's own style.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 350);

    QPushButton filled(QStringLiteral("OK"));
    filled.setProperty("variant", QStringLiteral("filled"));
    filled.resize(120, 48);
    const QImage button = filled.grab().toImage();
    // This point lies left of the centred label and below the top edge, where the plain fill
    // shows.
    EXPECT_EQ(button.pixel(30, 6), theme.color(color::ColorRole::primary));

    QFrame divider;
    divider.setFrameShape(QFrame::HLine);
    divider.resize(100, 1);
    EXPECT_EQ(divider.grab().toImage().pixel(50, 0), theme.palette().border);
}

}  // namespace
}  // namespace quorvel
