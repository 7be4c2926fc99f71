/*
 * Takes a shown LiveLabel through a light to dark theme switch and checks that it meets no
 * StyleChange event on the way, and that its final pixels equal those of a label built after the
 * switch. Both line modes run the same steps.
 */
#include "ui/controls/live_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "tests/support/published_models.h"
#include "tests/support/style_change_counter.h"
#include "tests/support/theme_transition.h"

namespace quorvel {
namespace {

// Only an exact match counts. Blended pixels at the edges of letters do not match, so some pixel
// must be fully covered by the text colour.
bool showsColor(const QImage& image, QRgb argb) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == argb) {
                return true;
            }
        }
    }
    return false;
}

// A theme switch only hands over colours: neither the label nor a plain one is re-styled, and the
// label ends as one made in the new theme.
TEST(LiveLabel, AThemeTransitionNeverReStylesItAndEndsAsALabelMadeInTheNewTheme) {
    for (const LiveLabel::Lines lines : {LiveLabel::Lines::wrap, LiveLabel::Lines::one}) {
        SCOPED_TRACE(lines == LiveLabel::Lines::wrap ? "wrapping" : "one line");
        PublishedModels models(true);
        models.theme->setMode(ThemeMode::light);
        const LiveLabel::Text text = fixedText(QStringLiteral("电压表 Voltmeter"));
        // Called once before the switch and once after it; the same text, role and geometry make
        // the two images comparable.
        const auto make = [&] {
            auto* label = new LiveLabel(text, TextStyleRole::headlineMedium,
                                        &AppPalette::textPrimary, &models.window, lines);
            label->setGeometry(10, 10, 320, 48);
            label->show();
            return label;
        };
        models.window.resize(400, 200);
        models.window.show();
        LiveLabel& label = *make();
        QLabel plain(QStringLiteral("plain"), &models.window);
        QApplication::processEvents();
        // Counting starts after the first events are processed, so styling done while the window
        // is first shown is not counted.
        StyleChangeCounter restyles(label);
        StyleChangeCounter plainRestyles(plain);

        models.theme->setMode(ThemeMode::dark);
        finishThemeTransition(models.activeTheme);
        // The wait gives up after a time limit, so a transition still under way must stop the test
        // here, before the pixel checks.
        ASSERT_EQ(models.activeTheme.theme(), models.activeTheme.target());
        EXPECT_EQ(restyles.count(), 0);
        EXPECT_EQ(plainRestyles.count(), 0);

        const QImage shown = label.grab().toImage();
        EXPECT_TRUE(showsColor(shown, models.activeTheme.palette().textPrimary));
        EXPECT_EQ(shown, make()->grab().toImage());
    }
}

}  // namespace
}  // namespace quorvel
