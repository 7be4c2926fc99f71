#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace quorvel {

// The soft shadow under a sensor card (black at 4 %, 10 down, blur 24). It reaches beyond the
// card, so it is a sibling drawn below the cards in the card's parent and follows the card's
// geometry and visibility; a reading that repaints part of the card leaves it alone.
class CardShadow final : public QWidget {
    Q_OBJECT

public:
    static constexpr double opacity = 0.04;
    static constexpr double offsetY = 10;
    static constexpr double blurRadius = 24;

    // Lives as long as `card` and its parent do.
    CardShadow(QWidget& card, double cornerRadius);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QPointer<QWidget> card_;
    double cornerRadius_;
    QImage image_;
};

}  // namespace quorvel
