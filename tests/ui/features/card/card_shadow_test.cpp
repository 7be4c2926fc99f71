#include "ui/features/card/card_shadow.h"

#include <gtest/gtest.h>

#include <QWidget>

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

}  // namespace
}  // namespace quorvel
