/*
 * Keeps a blurred shadow widget lined up beneath a card, or beneath the outermost holder that the
 * card exactly fills. Events filtered from the card and the current caster lead to follow(), which
 * picks the caster again, moves the shadow among its siblings, and updates geometry, visibility
 * and stacking. Painting is separate: it builds one small tile when there is none or the pixel
 * ratio changes, then stretches it over the current size.
 */
#include "ui/features/card/card_shadow.h"

#include <QEvent>
#include <QPainter>
#include <array>
#include <cmath>

#include "ui/widgets/soft_shadow.h"

namespace quorvel {

CardShadow::CardShadow(QWidget& card, double cornerRadius)
    : QWidget(card.parentWidget()), card_(&card), cornerRadius_(cornerRadius) {
    // The shadow overlaps whatever lies around the card, so mouse events have to pass through to
    // those widgets.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    card.installEventFilter(this);
    follow();
}

// Observes without consuming: the events still reach the card and the caster. The caster is chosen
// anew each time because a move or resize can make the card start or stop filling its holder.
bool CardShadow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == card_ || watched == caster_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
                follow();
                break;
            case QEvent::ParentChange:
                follow();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CardShadow::follow() {
    if (card_ == nullptr || card_->parentWidget() == nullptr) {
        hide();
        return;
    }
    QWidget* caster = this->caster();
    if (caster != caster_) {
        // The card's own filter, installed in the constructor, stays for good; just the filter on
        // a holder comes and goes with its role as caster.
        if (caster_ != nullptr && caster_ != card_) {
            caster_->removeEventFilter(this);
        }
        caster_ = caster;
        if (caster != card_) {
            caster->installEventFilter(this);
        }
    }
    // stackUnder() needs siblings, and setParent() hides the widget, so the parent must be settled
    // before the visibility and stacking steps below.
    if (parentWidget() != caster->parentWidget()) {
        setParent(caster->parentWidget());
    }
    const int margin = static_cast<int>(std::ceil(blurRadius));
    // A caster at (50, 50) of 200 × 100 gives a shadow at (26, 36) of 248 × 148: 10 down, then 24
    // of blur room on each side.
    const QRect area = caster->geometry()
                           .translated(0, static_cast<int>(offsetY))
                           .adjusted(-margin, -margin, margin, margin);
    setGeometry(area);
    // isHidden() tells an explicit hide from a window that is not shown yet, so a shadow set up
    // early appears together with its window.
    setVisible(!card_->isHidden() && !caster->isHidden());
    stackUnder(caster);
}

// Needs a live card with a parent, which follow() checks first. A card at (0, 0) of 200 × 100 in a
// slot of the same size hands over to the slot; at (5, 5) it casts its own shadow. Climbing
// requires a grandparent, so the result still has a parent to hold the shadow as a sibling.
QWidget* CardShadow::caster() const {
    QWidget* caster = card_;
    while (caster->parentWidget() != nullptr && caster->parentWidget()->parentWidget() != nullptr &&
           caster->geometry() == caster->parentWidget()->rect()) {
        caster = caster->parentWidget();
    }
    return caster;
}

// A rounded rectangle's shadow differs between sizes only in its straight middle parts, so one
// small blurred tile, stretched between its corners, serves every size: the settle animation,
// which resizes cards in every frame, costs no new blur.
void CardShadow::paintEvent(QPaintEvent*) {
    if (card_ == nullptr) {
        return;
    }
    const double ratio = devicePixelRatioF();
    const int blur = static_cast<int>(std::ceil(blurRadius));
    // The straight edge must run a full blur beyond the rounding, so that the stretched strip is
    // free of the corner's curve. With a radius of 16, corner is 40 and the silhouette is 81 wide,
    // leaving one unit of middle.
    const int corner = static_cast<int>(std::ceil(cornerRadius_)) + blur;
    if (tile_.isNull() || tile_.devicePixelRatio() != ratio) {
        const int side = 2 * corner + 1;
        QImage silhouette(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
        silhouette.setDevicePixelRatio(ratio);
        silhouette.fill(Qt::transparent);
        QPainter shape(&silhouette);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.setPen(Qt::NoPen);
        shape.setBrush(Qt::black);
        shape.drawRoundedRect(QRectF(0, 0, side, side), cornerRadius_, cornerRadius_);
        shape.end();
        tile_ = QPixmap::fromImage(softShadow(
            silhouette, blurRadius, QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity))));
    }
    // Nine pieces: the corners as they are, the edges and the middle stretched.
    const double edge = blur + corner;
    // The target rectangles are in logical units, but drawPixmap() takes its source in the
    // pixmap's own pixels: an edge of 64 at ratio 2 is 128 in the tile.
    const double sourceEdge = edge * ratio;
    const std::array<double, 4> xs{0, edge, width() - edge, static_cast<double>(width())};
    const std::array<double, 4> ys{0, edge, height() - edge, static_cast<double>(height())};
    const auto tileWidth = static_cast<double>(tile_.width());
    const auto tileHeight = static_cast<double>(tile_.height());
    const std::array<double, 4> sourceXs{0, sourceEdge, tileWidth - sourceEdge, tileWidth};
    const std::array<double, 4> sourceYs{0, sourceEdge, tileHeight - sourceEdge, tileHeight};
    QPainter painter(this);
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            painter.drawPixmap(
                QRectF(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]),
                tile_,
                QRectF(sourceXs[column], sourceYs[row], sourceXs[column + 1] - sourceXs[column],
                       sourceYs[row + 1] - sourceYs[row]));
        }
    }
}

}  // namespace quorvel
