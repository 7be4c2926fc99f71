#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace quorvel {

// The soft shadow under a sensor card (black at 4 %, 10 down, blur 24). It reaches beyond the
// card, so it is a sibling drawn below the card and follows its geometry and visibility; a
// reading that repaints part of the card leaves it alone. A card that exactly fills a holder (the
// canvas's slot) would have its shadow clipped by it, so the holder casts the shadow instead.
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
    [[nodiscard]] QWidget* caster() const;

    QPointer<QWidget> card_;
    QPointer<QWidget> caster_;
    double cornerRadius_;
    QPixmap tile_;
};

}  // namespace quorvel
