/*
 * Fills the exposed part of a card body with the theme's surface colour, a base that derived
 * bodies paint over.
 */
#include "ui/features/card/card_body.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"

namespace quorvel {

CardBody::CardBody(QWidget* parent) : QWidget(parent) {
    // Promises Qt that paintEvent covers the whole exposed area, so Qt doesn't clear it first; an
    // override must keep that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CardBody::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), qColor(appPalette(*this).surface));
}

}  // namespace quorvel
