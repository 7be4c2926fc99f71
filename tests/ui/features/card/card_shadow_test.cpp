#include "ui/features/card/card_shadow.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>
#include <cstdlib>

#include "ui/widgets/soft_shadow.h"

namespace quorvel {
namespace {

QRect shadowAround(const QRect& caster) {
    const int margin = static_cast<int>(CardShadow::blurRadius);
    return caster.translated(0, static_cast<int>(CardShadow::offsetY))
        .adjusted(-margin, -margin, margin, margin);
}

// A holder clips its children, so a shadow living inside the holder a card fills would be cut
// off at the card's edges.
TEST(CardShadowTest, AHolderTheCardFillsCastsTheShadowBesideIt) {
    QWidget canvas;
    canvas.resize(600, 400);
    auto* holder = new QWidget(&canvas);
    holder->setGeometry(50, 40, 300, 200);
    auto* card = new QWidget(holder);
    card->setGeometry(holder->rect());
    canvas.show();
    auto* shadow = new CardShadow(*card, 26);

    EXPECT_EQ(shadow->parentWidget(), &canvas);
    EXPECT_EQ(shadow->geometry(), shadowAround(holder->geometry()));
    EXPECT_TRUE(shadow->isVisible());

    holder->setGeometry(100, 120, 320, 180);
    card->setGeometry(holder->rect());
    EXPECT_EQ(shadow->geometry(), shadowAround(holder->geometry()));

    holder->hide();
    EXPECT_FALSE(shadow->isVisible());
    holder->show();

    // No longer filling its holder, the card casts its own shadow inside it.
    card->setGeometry(10, 10, 100, 80);
    EXPECT_EQ(shadow->parentWidget(), holder);
    EXPECT_EQ(shadow->geometry(), shadowAround(card->geometry()));
}

// The shadow is stretched from one small tile; it must look like the blur of the whole card.
TEST(CardShadowTest, LooksLikeTheBlurOfTheWholeCardAtAnySize) {
    for (const QSize card : {QSize(300, 200), QSize(170, 196), QSize(612, 433)}) {
        QWidget canvas;
        canvas.resize(800, 600);
        auto* cardWidget = new QWidget(&canvas);
        cardWidget->setGeometry(QRect(QPoint(60, 40), card));
        canvas.show();
        auto* shadow = new CardShadow(*cardWidget, 26);

        QImage drawn(shadow->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        shadow->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);

        QImage silhouette(card, QImage::Format_ARGB32_Premultiplied);
        silhouette.fill(Qt::transparent);
        QPainter shape(&silhouette);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.setPen(Qt::NoPen);
        shape.setBrush(Qt::black);
        shape.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(card)), 26, 26);
        shape.end();
        const QImage expected =
            softShadow(silhouette, CardShadow::blurRadius,
                       QColor::fromRgbF(0, 0, 0, static_cast<float>(CardShadow::opacity)));

        ASSERT_EQ(drawn.size(), expected.size());
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                worst = std::max(
                    worst, std::abs(qAlpha(drawn.pixel(x, y)) - qAlpha(expected.pixel(x, y))));
            }
        }
        EXPECT_EQ(worst, 0) << card.width() << " x " << card.height();
    }
}

}  // namespace
}  // namespace quorvel
