/*
 * Opens the guide dialog over the bench's window and checks its texts, its size and the ways to
 * close it. GuideDialog::open() returns the content, while ModalLayer::of() gives the layer around
 * it, which owns the panel's geometry, the barrier and the closed signal. Each test therefore
 * measures or closes through the layer and reads texts and buttons from the dialog.
 */
#include "ui/widgets/guide_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "l10n/app_localizations.h"
#include "ui/features/sheets/sheet_bench.h"
#include "ui/widgets/meter_glyph.h"

namespace quorvel {
namespace {

QStringList labelTexts(const QWidget& root) {
    QStringList texts;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        QTextDocument document;
        document.setHtml(label->text());
        // Rich text is reduced to its plain characters, so markup in a label does not hide a match
        // with the localized string.
        texts.append(label->textFormat() == Qt::RichText ? document.toPlainText() : label->text());
    }
    return texts;
}

using GuideDialogTest = SheetBench;

TEST_F(GuideDialogTest, ShowsEveryTextInEitherLanguage) {
    window.resize(1000, 900);
    for (const char* language : {"zh", "en"}) {
        const AppLocalizations& l10n = lookupAppLocalizations(language);
        // Set before open(), so that the dialog is built in this pass's language. The string_view
        // makes the comparison one of characters; two const char* would compare as pointers.
        locale->setEnglish(std::string_view(language) == "en");
        GuideDialog& dialog = GuideDialog::open(window);
        const QStringList texts = labelTexts(dialog);
        for (const std::string& expected :
             {l10n.guideTitle(), l10n.guideLead(), l10n.guidePowerOnTitle(),
              l10n.guidePowerOnText(), l10n.guideAddDeviceTitle(), l10n.guideAddDeviceText(),
              l10n.guideReadRecordTitle(), l10n.guideReadRecordText(), l10n.guideTipsTitle(),
              l10n.guideTipDisplayModes(), l10n.guideTipSensorLimit(), l10n.guideTipWeb(),
              l10n.guideTroubleTitle(), l10n.guideTroubleText()}) {
            EXPECT_TRUE(texts.contains(QString::fromStdString(expected))) << expected;
        }
        for (const char* number : {"01", "02", "03"}) {
            EXPECT_TRUE(texts.contains(number)) << number;
        }
        EXPECT_EQ(dialog.getStartedButton().text(), QString::fromStdString(l10n.guideGetStarted()));
        EXPECT_EQ(dialog.getStartedButton().property("variant").toString(), "filled");
        EXPECT_EQ(accessibleName(*dialog.findChild<QToolButton*>("guideClose")),
                  QString::fromStdString(l10n.closeTooltip()));
        // The order matters: the glyphs are expected in the sequence in which findChildren() meets
        // them.
        const auto glyphs = dialog.findChildren<MeterGlyph*>();
        ASSERT_EQ(glyphs.size(), 3);
        EXPECT_EQ(glyphs[0]->kind(), ChannelKind::voltage);
        EXPECT_EQ(glyphs[1]->kind(), ChannelKind::current);
        EXPECT_EQ(glyphs[2]->kind(), ChannelKind::temperature);
        EXPECT_EQ(glyphs[0]->width(), 42);
        // A tall window is not the limit: the panel takes what it needs.
        const QWidget& panel = ModalLayer::of(dialog)->panel();
        EXPECT_EQ(panel.width(), GuideDialog::maxWidth);
        // The limit would be 774 here, so a smaller height shows that the content decides.
        EXPECT_LT(panel.height(), 0.86 * 900);
        // Closed before the next pass opens its dialog over the same window.
        ModalLayer::of(dialog)->close();
        QApplication::processEvents();
    }
}

TEST_F(GuideDialogTest, ALowWindowLimitsTheHeightAndScrollsTheMiddle) {
    window.resize(420, 700);
    GuideDialog& dialog = GuideDialog::open(window);
    QApplication::processEvents();
    const QWidget& panel = ModalLayer::of(dialog)->panel();
    // 0.86 of the window's 700, the limit that the tall window in the test above did not reach.
    EXPECT_EQ(panel.height(), 602);
    EXPECT_EQ(panel.width(), 420 - 2 * GuideDialog::inset);
    // A maximum above 0 means that the content is taller than the visible part, so the text
    // scrolls instead of stretching the panel.
    EXPECT_GT(dialog.body().verticalScrollBar()->maximum(), 0);
    // Header and button stay inside the panel.
    const QRect button = dialog.getStartedButton().geometry();
    EXPECT_LE(button.bottom(), panel.height());
}

TEST_F(GuideDialogTest, CloseButtonGetStartedTheBarrierAndEscapeAllClose) {
    // Each pass opens a fresh dialog and tries one way: close button, Get started, barrier,
    // Escape.
    for (int way = 0; way < 4; ++way) {
        GuideDialog& dialog = GuideDialog::open(window);
        ModalLayer& layer = *ModalLayer::of(dialog);
        int closed = 0;
        QObject::connect(&layer, &ModalLayer::closed, [&closed] { ++closed; });
        if (way == 0) {
            QTest::mouseClick(dialog.findChild<QToolButton*>("guideClose"), Qt::LeftButton);
        } else if (way == 1) {
            QTest::mouseClick(&dialog.getStartedButton(), Qt::LeftButton);
        } else if (way == 2) {
            // A click inside the panel keeps it open; one on the barrier closes it.
            QTest::mouseClick(&layer.panel(), Qt::LeftButton, {}, QPoint(30, 200));
            EXPECT_EQ(closed, 0);
            // The position is relative to the layer, so (5, 5) is its top left corner, outside the
            // panel.
            QTest::mouseClick(&layer, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            QTest::keyClick(&layer, Qt::Key_Escape);
        }
        // Exactly one signal is expected; a way that closed the layer twice would fail as well.
        EXPECT_EQ(closed, 1) << way;
        // Pending events run while `closed` still exists, as the connected lambda holds a
        // reference to it.
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace quorvel
