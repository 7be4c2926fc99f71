/*
 * Keeps a guide dialog, an empty dashboard and a snack bar open over one window and checks that
 * brightness, accent and language reach them while they are shown. The fixture opens the three,
 * shown() reads texts and colours back from the live widgets, and expected() works out the same
 * record from a theme and a set of texts. The test changes the published models and compares both
 * records without waiting for a transition.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <chrono>
#include <stdexcept>

#include "l10n/app_texts.h"
#include "tests/support/published_models.h"
#include "ui/controls/live_button.h"
#include "ui/features/dashboard/empty_dashboard.h"
#include "ui/features/guide/guide_dialog.h"
#include "ui/logic/sensor_color.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/compact_snack_bar.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/widgets/meter_glyph.h"

namespace quorvel {
namespace {

// The fixture sets no accent, so this has to equal the one the published theme starts with.
constexpr std::uint32_t orangeAccent = 0xFFD84315;
constexpr std::uint32_t teal = 0xFF0D9488;

// Reads the palette rather than pixels, since the smoothed edges of letters blend with the
// background.
QRgb textColorOf(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText).rgba();
}

QRgb pixelOf(QWidget& widget, QPoint at) {
    return widget.grab().toImage().pixel(at);
}

// What the three show, for one theme and language.
struct Shown {
    QString guideTitle;
    QString closeTooltip;
    QString getStarted;
    QString emptyTitle;
    QString snackText;
    QRgb guideTitleColor;
    QRgb guideLeadColor;
    QRgb guidePanel;
    QRgb firstGlyph;
    QRgb emptyTitleColor;
    QRgb emptyHintColor;
    QRgb snackTextColor;
    QRgb snackBackground;
    QRgb getStartedFill;

    // Compares every field, so a new one needs its value in both expected() and shown().
    bool operator==(const Shown&) const = default;
};

// The initialisers must follow the order of the fields. The snack bar is inverted: its text takes
// the background colour and its fill the primary text colour. The guide's first glyph has to be
// the voltage one.
Shown expected(const AppTheme& theme, const AppTexts& l10n) {
    const AppPalette& p = theme.palette();
    return {
        .guideTitle = qs(l10n.guideTitle),
        .closeTooltip = qs(l10n.closeTooltip),
        .getStarted = qs(l10n.guideGetStarted),
        .emptyTitle = qs(l10n.emptyDashboardTitle),
        .snackText = qs(l10n.settingsSavedHint),
        .guideTitleColor = p.textPrimary,
        .guideLeadColor = p.textMuted,
        .guidePanel = p.surface,
        .firstGlyph = sensorColor(ChannelKind::voltage, p),
        .emptyTitleColor = p.textPrimary,
        .emptyHintColor = p.textMuted,
        .snackTextColor = p.background,
        .snackBackground = p.textPrimary,
        .getStartedFill = theme.color(color::ColorRole::primary),
    };
}

class LiveAppearanceTest : public ::testing::Test {
protected:
    // Light is set first, so the start does not depend on a default. The window gets its size
    // before the dashboard copies its rect.
    LiveAppearanceTest() {
        published.theme->setMode(ThemeMode::light);
        window.resize(1000, 800);
        empty = new EmptyDashboard(window);
        empty->setGeometry(window.rect());
        window.show();
        guide = &showGuideDialog(window);
        // The text is passed as a function of the texts, so it can be worked out again in another
        // language. A minute keeps the bar up during the checks.
        showCompactSnackBar(
            window, [](const AppTexts& l10n) { return qs(l10n.settingsSavedHint); },
            std::chrono::minutes(1));
        snackBar = window.findChild<QWidget*>("compactSnackBar");
    }

    QLabel& labelShowing(const QWidget& root, const QString& text) const {
        for (QLabel* label : root.findChildren<QLabel*>()) {
            if (label->text() == text) {
                return *label;
            }
        }
        throw std::runtime_error("no label shows " + text.toStdString());
    }

    // The guide's title and lead are looked up by their text in the active language, so a label
    // left in the old language throws instead of appearing as a difference.
    Shown shown() const {
        const AppTexts& l10n = activeLocalizations(window);
        const QString title = qs(l10n.guideTitle);
        const QString lead = qs(l10n.guideLead);
        const auto* snackLabel = snackBar->findChild<QLabel*>("compactSnackBarText");
        // The sampled pixels lie a few pixels inside the middle of an edge, to meet the fill and
        // not text or corners.
        return {
            .guideTitle = labelShowing(*guide, title).text(),
            .closeTooltip = guide->findChild<QToolButton*>("guideClose")->toolTip(),
            .getStarted = guide->getStartedButton().text(),
            .emptyTitle = empty->findChild<QLabel*>("emptyDashboardTitle")->text(),
            .snackText = snackLabel->text(),
            .guideTitleColor = textColorOf(labelShowing(*guide, title)),
            .guideLeadColor = textColorOf(labelShowing(*guide, lead)),
            .guidePanel = pixelOf(guide->panel(), QPoint(guide->panel().width() / 2, 3)),
            .firstGlyph = guide->findChildren<MeterGlyph*>().front()->color().rgba(),
            .emptyTitleColor = textColorOf(*empty->findChild<QLabel*>("emptyDashboardTitle")),
            .emptyHintColor = textColorOf(*empty->findChild<QLabel*>("emptyDashboardHint")),
            .snackTextColor = textColorOf(*snackLabel),
            .snackBackground = pixelOf(*snackBar, QPoint(7, snackBar->height() / 2)),
            .getStartedFill = pixelOf(guide->getStartedButton(),
                                      QPoint(guide->getStartedButton().width() / 2, 4)),
        };
    }

    // Declared first, because window refers into it.
    PublishedModels published;
    QWidget& window = published.window;
    EmptyDashboard* empty;
    GuideDialog* guide;
    QWidget* snackBar;
};

TEST_F(LiveAppearanceTest,
       BrightnessAccentAndLanguageReachTheGuideTheEmptyStateAndTheSnackBarAtOnce) {
    const AppTexts& zh = lookupAppLocalizations("zh");
    const AppTexts& en = lookupAppLocalizations("en");
    // shown() follows this pointer without a check.
    ASSERT_NE(snackBar, nullptr);
    EXPECT_EQ(shown(), expected(AppTheme::light(orangeAccent), zh));

    published.theme->setMode(ThemeMode::dark);
    EXPECT_EQ(shown(), expected(AppTheme::dark(orangeAccent), zh));

    published.theme->setAccent(teal);
    EXPECT_EQ(shown(), expected(AppTheme::dark(teal), zh));

    published.locale->setEnglish(true);
    EXPECT_EQ(shown(), expected(AppTheme::dark(teal), en));

    // Two changes before one comparison. The accent is not touched, so teal stays.
    published.theme->setMode(ThemeMode::light);
    published.locale->setEnglish(false);
    EXPECT_EQ(shown(), expected(AppTheme::light(teal), zh));
}

}  // namespace
}  // namespace quorvel
