/*
 * Builds a shadow image by drawing the silhouette onto a padded transparent canvas, blurring its
 * alpha in rows and columns three times, and colouring what is left. Only the alpha matters, so
 * the blur writes black pixels and the tint replaces them at the end.
 */
#include "ui/widgets/soft_shadow.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace quorvel {
namespace {

// One pass of a box blur over the alpha channel, along rows or columns.
void boxBlurAlpha(QImage& image, int radius, bool horizontal) {
    const int lines = horizontal ? image.height() : image.width();
    const int length = horizontal ? image.width() : image.height();
    const int window = 2 * radius + 1;
    // The line is copied first because its pixels are overwritten while the running sum still
    // needs their old values.
    std::vector<int> source(static_cast<std::size_t>(length));
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(line))[i]
                              : reinterpret_cast<QRgb*>(image.scanLine(i))[line];
        };
        for (int i = 0; i < length; ++i) {
            source[static_cast<std::size_t>(i)] = qAlpha(at(i));
        }
        int sum = 0;
        for (int i = 0; i <= radius && i < length; ++i) {
            sum += source[static_cast<std::size_t>(i)];
        }
        for (int i = 0; i < length; ++i) {
            // The divisor stays the full window near the ends, so pixels beyond the image count as
            // transparent. With radius 2, five pixels are averaged, and each step drops one and
            // adds one instead of summing again.
            at(i) = qRgba(0, 0, 0, sum / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0) {
                sum -= source[static_cast<std::size_t>(leaving)];
            }
            if (entering < length) {
                sum += source[static_cast<std::size_t>(entering)];
            }
        }
    }
}

}  // namespace

QImage softShadow(const QImage& silhouette, double blurRadius, const QColor& color) {
    const double ratio = silhouette.devicePixelRatio();
    // Worked out in device pixels: blur 12 at ratio 2 pads by 24 and gives a box radius of 8, so
    // three passes spread exactly as far as the padding.
    const int pad = static_cast<int>(std::ceil(blurRadius * ratio));
    QImage image(silhouette.width() + 2 * pad, silhouette.height() + 2 * pad,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter's scope ends before the blur writes to the pixels directly.
        QPainter painter(&image);
        painter.drawImage(pad, pad, silhouette);
    }
    const int radius = static_cast<int>(std::lround(blurRadius * ratio / 3));
    for (int pass = 0; pass < 3 && radius > 0; ++pass) {
        boxBlurAlpha(image, radius, true);
        boxBlurAlpha(image, radius, false);
    }
    QPainter tint(&image);
    // Keeps the blurred alpha, scaled by the colour's own alpha, and takes the colour from the
    // fill.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(image.rect(), color);
    tint.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace quorvel
