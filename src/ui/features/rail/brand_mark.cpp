/*
 * Paints a pixmap from the application's resources, scaled into a square with rounded corners, and
 * strokes a thin outline over it. The corner radius is worked out from the current side, so both
 * sizes keep the same shape.
 */
#include "ui/features/rail/brand_mark.h"

#include <QPainter>
#include <QPainterPath>

#include "l10n/app_texts.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/qt_string.h"

namespace quorvel {

BrandMark::BrandMark(QWidget* parent) : QWidget(parent), logo_(QStringLiteral(":/logo/logo.png")) {
    // The product's name reads the same in both languages.
    const QString name = qs(appTitle);
    setToolTip(name);
    setAccessibleName(name);
    setCompact(false);
}

void BrandMark::setCompact(bool compact) {
    const int side = compact ? compactSize : regularSize;
    setFixedSize(side, side);
}

void BrandMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area = rect();
    const double radius = cornerShare * area.width();
    QPainterPath clip;
    clip.addRoundedRect(area, radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(area, logo_, logo_.rect());
    // The clip ends here so that it does not cut the outline; the half-pixel inset below keeps the
    // stroke inside the widget.
    painter.setClipping(false);
    painter.setPen(QPen(QColor::fromRgba(outlineColor), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace quorvel
