/*
 * Encodes a text into a square grid of modules with libqrencode and paints that grid centred in
 * the widget. setText() replaces the grid and schedules a repaint; paintEvent() reads it through
 * isDark(), and a size of 0 means there is nothing to paint.
 */
#include "ui/features/class_view/qr_code_view.h"

#include <qrencode.h>

#include <QPainter>
#include <algorithm>
#include <memory>

namespace quorvel {

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void QrCodeView::setText(const QString& text) {
    size_ = 0;
    modules_.clear();
    if (!text.isEmpty()) {
        const QByteArray bytes = text.toUtf8();
        // Version 0 lets the library pick the smallest symbol that fits. A failed encoding returns
        // null, which leaves the size at 0.
        const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
            QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
        if (code) {
            size_ = code->width;
            modules_.resize(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_));
            for (std::size_t i = 0; i < modules_.size(); ++i) {
                // Bit 0 of each byte is the module's colour.
                modules_[i] = (code->data[i] & 1U) != 0;
            }
        }
    }
    update();
}

// Coordinates outside the grid count as light; the range test must come first because it guards
// the index.
bool QrCodeView::isDark(int x, int y) const {
    return x >= 0 && y >= 0 && x < size_ && y < size_ &&
           modules_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) +
                    static_cast<std::size_t>(x)];
}

void QrCodeView::paintEvent(QPaintEvent*) {
    if (size_ == 0) {
        return;
    }
    QPainter painter(this);
    const int side = std::min(width(), height());
    const int cells = size_ + 2 * quietZone;
    // Whole pixels per module keep the edges sharp for the camera.
    const int module = std::max(1, side / cells);
    const int drawn = module * cells;
    const QPoint origin((width() - drawn) / 2, (height() - drawn) / 2);
    painter.fillRect(QRect(origin, QSize(drawn, drawn)), Qt::white);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            if (isDark(x, y)) {
                painter.fillRect(origin.x() + (x + quietZone) * module,
                                 origin.y() + (y + quietZone) * module, module, module, Qt::black);
            }
        }
    }
}

}  // namespace quorvel
