/*
 * Paints the grip and hands left presses to a `PointerGesture`, which from then on follows the
 * pointer and reports through the handle's callbacks. Hiding the handle cancels the gesture, so a
 * resize under way still gets its `onEnd`.
 */
#include "ui/features/canvas/resize_handle.h"

#include <QMouseEvent>
#include <QPainter>

#include "l10n/app_texts.h"
#include "ui/features/canvas/pointer_gesture.h"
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

// The gesture is a child object, deleted by the base class after `callbacks_` is gone. That works
// because its destructor calls none of these lambdas.
ResizeHandle::ResizeHandle(Callbacks callbacks, QWidget* parent)
    : QWidget(parent),
      callbacks_(std::move(callbacks)),
      resize_(
          new PointerGesture(Qt::SizeFDiagCursor,
                             {.onStart = [this] { callbacks_.onStart(); },
                              .onMove = [this](QPointF movement) { callbacks_.onUpdate(movement); },
                              // A cancelled resize keeps the size it reached.
                              .onEnd = [this](bool) { callbacks_.onEnd(); }},
                             this)) {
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

bool ResizeHandle::resizing() const {
    return resize_->started();
}

void ResizeHandle::cancel() {
    resize_->cancel();
}

void ResizeHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Measured back from the far edges: left is 44 - 10 - 13 = 21 and top is 44 - 9 - 13 = 22.
    const QRectF symbol(side - symbolRight - symbolSize, side - symbolBottom - symbolSize,
                        symbolSize, symbolSize);
    IconPainter::paint(painter, symbol, QStringLiteral("open_in_full"),
                       QColor::fromRgba(appPalette(*this).textMuted));
}

void ResizeHandle::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // An ignored press travels on to the parent widget, so other buttons still act on what
        // holds the grip; an accepted left press stops here.
        event->ignore();
        return;
    }
    resize_->press(event->globalPosition());
    event->accept();
}

void ResizeHandle::hideEvent(QHideEvent* event) {
    cancel();
    QWidget::hideEvent(event);
}

}  // namespace quorvel
