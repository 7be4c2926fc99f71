#include "ui/features/canvas/resize_handle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "l10n/app_texts.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

// Where the symbol sits inside the grip, from its right and bottom edges.
constexpr int symbolRight = 10;
constexpr int symbolBottom = 9;

}  // namespace

ResizeHandle::ResizeHandle(Callbacks callbacks, QWidget* parent)
    : QWidget(parent), callbacks_(std::move(callbacks)) {
    setFixedSize(side, side);
    setCursor(Qt::SizeFDiagCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    retranslate();
    watchAppearance(*this, [this] { retranslate(); });
}

void ResizeHandle::retranslate() {
    const QString text = qs(resizeCardTooltip);
    setToolTip(text);
    setAccessibleName(text);
}

void ResizeHandle::cancel() {
    pressed_ = false;
    if (resizing_) {
        resizing_ = false;
        QGuiApplication::restoreOverrideCursor();
        callbacks_.onEnd();
    }
}

void ResizeHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF symbol(side - symbolRight - symbolSize, side - symbolBottom - symbolSize,
                        symbolSize, symbolSize);
    IconPainter::paint(painter, symbol, QStringLiteral("open_in_full"),
                       QColor::fromRgba(appPalette(*this).textMuted));
}

void ResizeHandle::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
    pressPosition_ = event->globalPosition();
    lastPosition_ = pressPosition_;
    event->accept();
}

void ResizeHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        event->ignore();
        return;
    }
    const QPointF position = event->globalPosition();
    if (!resizing_) {
        if ((position - pressPosition_).manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        resizing_ = true;
        QGuiApplication::setOverrideCursor(Qt::SizeFDiagCursor);
        callbacks_.onStart();
    }
    // The first report carries the travel within the drag distance too, so the corner stays
    // under the pointer.
    const QPointF movement = position - lastPosition_;
    lastPosition_ = position;
    callbacks_.onUpdate(movement);
}

void ResizeHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    cancel();
}

void ResizeHandle::hideEvent(QHideEvent* event) {
    cancel();
    QWidget::hideEvent(event);
}

}  // namespace quorvel
