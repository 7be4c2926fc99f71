#include "ui/features/card/card_shadow.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "ui/widgets/soft_shadow.h"

namespace quorvel {

CardShadow::CardShadow(QWidget& card, double cornerRadius)
    : QWidget(card.parentWidget()), card_(&card), cornerRadius_(cornerRadius) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    card.installEventFilter(this);
    follow();
}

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
        if (caster_ != nullptr && caster_ != card_) {
            caster_->removeEventFilter(this);
        }
        caster_ = caster;
        if (caster != card_) {
            caster->installEventFilter(this);
        }
    }
    if (parentWidget() != caster->parentWidget()) {
        setParent(caster->parentWidget());
    }
    const int margin = static_cast<int>(std::ceil(blurRadius));
    const QRect area = caster->geometry()
                           .translated(0, static_cast<int>(offsetY))
                           .adjusted(-margin, -margin, margin, margin);
    if (area.size() != size()) {
        image_ = QImage();
    }
    setGeometry(area);
    setVisible(!card_->isHidden() && !caster->isHidden());
    stackUnder(caster);
}

QWidget* CardShadow::caster() const {
    QWidget* caster = card_;
    while (caster->parentWidget() != nullptr && caster->parentWidget()->parentWidget() != nullptr &&
           caster->geometry() == caster->parentWidget()->rect()) {
        caster = caster->parentWidget();
    }
    return caster;
}

void CardShadow::paintEvent(QPaintEvent*) {
    if (card_ == nullptr) {
        return;
    }
    const double ratio = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        QImage silhouette((card_->size() * ratio), QImage::Format_ARGB32_Premultiplied);
        silhouette.setDevicePixelRatio(ratio);
        silhouette.fill(Qt::transparent);
        QPainter shape(&silhouette);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.setPen(Qt::NoPen);
        shape.setBrush(Qt::black);
        shape.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(card_->size())), cornerRadius_,
                              cornerRadius_);
        shape.end();
        image_ = softShadow(silhouette, blurRadius,
                            QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)));
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image_);
}

}  // namespace quorvel
