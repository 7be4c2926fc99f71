/*
 * Opens the guide dialog over a window and checks its texts, its size limits, its ways of closing
 * and the look of its main button. Each test, or each round of a loop where a clean start matters,
 * builds its own PublishedModels, sets language or theme on it, and then calls showGuideDialog on
 * its window. The returned dialog is read through its accessors and child widgets. Layout and
 * painting are checked after the event loop has run, while closing is checked directly after the
 * input.
 */
#include "ui/features/guide/guide_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "l10n/app_texts.h"
#include "tests/support/published_models.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/qt_string.h"
#include "ui/widgets/meter_glyph.h"

namespace quorvel {
namespace {

// Gives the label texts as a reader sees them. Rich text goes through a QTextDocument, which drops
// the tags, so the result compares with the plain strings of the language table.
QStringList labelTexts(const QWidget& root) {
    QStringList texts;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        QTextDocument document;
        document.setHtml(label->text());
        // The label's format decides, not its content: text with tags in a label left on automatic
        // format comes back with the tags.
        texts.append(label->textFormat() == Qt::RichText ? document.toPlainText() : label->text());
    }
    return texts;
}

TEST(GuideDialogTest, ShowsEveryTextInEitherLanguage) {
    // New models for each language, so the dialog is built in that language and not switched to it
    // while open.
    for (const bool english : {false, true}) {
        PublishedModels published;
        published.locale->setEnglish(english);
        const AppTexts& l10n = lookupAppLocalizations(english ? "en" : "zh");
        QWidget& window = published.window;
        window.resize(1000, 900);
        window.show();
        GuideDialog& dialog = showGuideDialog(window);
        const QStringList texts = labelTexts(dialog);
        for (const std::string_view expected :
             {l10n.guideTitle, l10n.guideLead, l10n.guidePowerOnTitle, l10n.guidePowerOnText,
              l10n.guideAddDeviceTitle, l10n.guideAddDeviceText, l10n.guideReadRecordTitle,
              l10n.guideReadRecordText, l10n.guideTipsTitle, l10n.guideTipDisplayModes,
              l10n.guideTipSensorLimit, l10n.guideTipWired, l10n.guideTroubleTitle,
              l10n.guideTroubleText}) {
            // The list matches whole entries, so each text must be a label of its own; one that is
            // merely part of a longer label does not count.
            EXPECT_TRUE(texts.contains(qs(expected))) << expected;
        }
        for (const char* number : {"01", "02", "03"}) {
            EXPECT_TRUE(texts.contains(number)) << number;
        }
        EXPECT_EQ(dialog.getStartedButton().text(), qs(l10n.guideGetStarted));
        EXPECT_EQ(dialog.findChild<QToolButton*>("guideClose")->toolTip(), qs(l10n.closeTooltip));
        const auto glyphs = dialog.findChildren<MeterGlyph*>();
        // Asserted, because the indexes below would run past a shorter list.
        ASSERT_EQ(glyphs.size(), 3);
        EXPECT_EQ(glyphs[0]->kind(), ChannelKind::voltage);
        EXPECT_EQ(glyphs[1]->kind(), ChannelKind::current);
        EXPECT_EQ(glyphs[2]->kind(), ChannelKind::temperature);
        EXPECT_EQ(glyphs[0]->width(), 42);
        // A tall window is not the limit: the panel takes what it needs.
        EXPECT_EQ(dialog.panel().width(), GuideDialog::maxWidth);
        // The height limit is 0.86 of the window, here 774; staying below it shows that the
        // content sets the height.
        EXPECT_LT(dialog.panel().height(), 0.86 * 900);
    }
}

TEST(GuideDialogTest, ALowWindowLimitsTheHeightAndScrollsTheMiddle) {
    PublishedModels published;
    published.theme->setMode(ThemeMode::dark);
    QWidget& window = published.window;
    window.resize(420, 700);
    window.show();
    GuideDialog& dialog = showGuideDialog(window);
    // Lets pending layout work run before sizes and the scroll range are read.
    QApplication::processEvents();
    // The limit itself: 0.86 of the 700 high window is 602.
    EXPECT_EQ(dialog.panel().height(), 602);
    // The window is too narrow for the full width, so the panel takes what is left between the two
    // insets.
    EXPECT_EQ(dialog.panel().width(), 420 - 2 * GuideDialog::inset);
    EXPECT_GT(dialog.body().verticalScrollBar()->maximum(), 0);
    // Header and button stay inside the panel.
    const QRect button = dialog.getStartedButton().geometry();
    EXPECT_LE(button.bottom(), dialog.panel().height());
}

TEST(GuideDialogTest, CloseButtonGetStartedTheBarrierAndEscapeCloseAndFocusReturns) {
    enum class Way { closeButton, getStarted, barrier, escape };
    for (const Way way : {Way::closeButton, Way::getStarted, Way::barrier, Way::escape}) {
        // A failure names the way by its number: 0 close button, 1 get started, 2 barrier, 3
        // escape.
        SCOPED_TRACE(static_cast<int>(way));
        PublishedModels published;
        published.locale->setEnglish(true);
        QWidget& window = published.window;
        window.resize(900, 800);
        auto* before = new QPushButton("behind", &window);
        window.show();
        window.activateWindow();
        // Only an active window has a focus widget, and the last check of the round depends on
        // one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus(Qt::OtherFocusReason);
        GuideDialog& dialog = showGuideDialog(window);
        // Set up before the input, so that a signal sent during the click itself is counted.
        QSignalSpy closed(&dialog, &GuideDialog::closed);
        ModalLayer& layer = *ModalLayer::of(dialog);
        switch (way) {
            case Way::closeButton:
                QTest::mouseClick(&dialog.closeButton(), Qt::LeftButton);
                break;
            case Way::getStarted:
                QTest::mouseClick(&dialog.getStartedButton(), Qt::LeftButton);
                break;
            case Way::barrier:
                // A click inside the panel keeps it open; one on the barrier closes it.
                QTest::mouseClick(&dialog.panel(), Qt::LeftButton, {}, QPoint(30, 200));
                EXPECT_EQ(closed.count(), 0);
                QTest::mouseClick(&layer, Qt::LeftButton, {}, QPoint(5, 5));
                break;
            case Way::escape:
                QTest::keyClick(&layer, Qt::Key_Escape);
                break;
        }
        // No events are processed in between: the signal comes once, and focus is back on the old
        // button while the layer is still closing.
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(layer.isClosing());
        EXPECT_EQ(QApplication::focusWidget(), before);
    }
}

TEST(GuideDialogTest, GetStartedIsTheFilledButtonOfTheStyle) {
    PublishedModels published;
    published.window.resize(900, 800);
    published.window.show();
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        published.theme->setMode(mode);
        GuideDialog& dialog = showGuideDialog(published.window);
        QApplication::processEvents();
        LiveButton& button = dialog.getStartedButton();
        EXPECT_EQ(button.property("variant").toString(), "filled");
        const AppTheme& theme = readModel<ActiveTheme>(published.window).theme();
        const QImage shown = button.grab().toImage();
        // Sampled near the top edge, since a point in the middle could hit a letter of the label
        // instead of the fill.
        EXPECT_EQ(shown.pixel(button.width() / 2, 4), theme.color(color::ColorRole::primary));
        // Both rounds share one window, so this dialog has to go before the next is opened.
        dialog.dismiss();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace quorvel
