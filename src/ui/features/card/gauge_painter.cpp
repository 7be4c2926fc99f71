/*
 * Paints a dial in two layers: a cached image with the scale, labels and unit, and over it the
 * value arc, needle and hub. paint() compares the stored inputs, size and pixel ratio with the
 * current ones and has paintStatic() refill the image when they differ. Both layers take their
 * positions from GaugeGeometry for the same size, which keeps the needle and the ticks in
 * register. setInputs() just stores values; asking for a repaint is left to the caller.
 */
#include "ui/features/card/gauge_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "ui/features/card/gauge_geometry.h"
#include "ui/logic/gauge_scale.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/widgets/tabular_text.h"

namespace quorvel {
namespace {

constexpr double radiansToDegrees = 180.0 / std::numbers::pi;

// An arc of `radius` around the centre from `start` over `sweep` radians, clockwise on screen.
void strokeArc(QPainter& painter, const GaugeGeometry& g, double radius, double start, double sweep,
               const QPen& pen) {
    const QRectF box(g.center.x() - radius, g.center.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Qt measures counter-clockwise in degrees with y up.
    path.arcMoveTo(box, -start * radiansToDegrees);
    // Both angles are negated because ours run clockwise: a sweep of pi / 2 becomes -90 degrees
    // for Qt.
    path.arcTo(box, -start * radiansToDegrees, -sweep * radiansToDegrees);
    painter.strokePath(path, pen);
}

QPen roundPen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

GaugePainter::GaugePainter(QFont font) : font_(std::move(font)) {}

bool GaugePainter::shouldRepaint(const GaugeInputs& previous, const GaugeInputs& next) {
    return previous.value != next.value || previous.min != next.min || previous.max != next.max ||
           previous.decimals != next.decimals || previous.color != next.color ||
           previous.unit != next.unit || previous.textPrimary != next.textPrimary ||
           previous.surface != next.surface;
}

// Goes through points because QFont takes whole numbers for pixel sizes, while dial text can be
// 7.5 high. At 96 dpi that is 7.5 * 72 / 96 = 5.625 points, which the same device turns back into
// 7.5 pixels.
QFont GaugePainter::fontAt(double pixels, double dpi) const {
    QFont font = font_;
    font.setPointSizeF(pixels * 72.0 / dpi);
    font.setWeight(QFont::DemiBold);
    return font;
}

void GaugePainter::paint(QPainter& painter, QSizeF size) {
    const GaugeGeometry g = GaugeGeometry::forSize(size);
    if (!g.drawable()) {
        return;
    }
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // Value, colour and surface are left out because paintStatic() does not read them. Any further
    // input it comes to use must be compared here, or the dial would go on showing the old image.
    const bool staticsChanged =
        statics_.isNull() || staticsSize_ != size || staticsInputs_.min != inputs_.min ||
        staticsInputs_.max != inputs_.max || staticsInputs_.decimals != inputs_.decimals ||
        staticsInputs_.unit != inputs_.unit || staticsInputs_.textPrimary != inputs_.textPrimary ||
        staticsInputs_.textMuted != inputs_.textMuted || statics_.devicePixelRatio() != ratio;
    if (staticsChanged) {
        // Allocated in device pixels to stay sharp: 200 × 150 at ratio 2 gives 400 × 300. With the
        // ratio set on the image, the drawing code still works in logical units.
        statics_ = QImage((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        statics_.setDevicePixelRatio(ratio);
        statics_.fill(Qt::transparent);
        QPainter staticPainter(&statics_);
        staticPainter.setRenderHint(QPainter::Antialiasing);
        staticPainter.setRenderHint(QPainter::TextAntialiasing);
        paintStatic(staticPainter, size);
        // Records what the image now shows, for comparison in the next paint; the painter on the
        // image ends with this block, before the image is drawn.
        staticsInputs_ = inputs_;
        staticsSize_ = size;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(0, 0), statics_);

    const double f = fraction(inputs_.value, inputs_.min, inputs_.max);
    // At zero the arc has no length, but its round cap could still leave a coloured dot at the
    // start of the scale.
    if (f > 0) {
        // The arc's middle lies 4.5 outside the scale line and it is 2.6 wide, so it covers 3.2 to
        // 5.8 beyond the radius and stays clear of the ticks, which point inwards.
        strokeArc(painter, g, g.radius + 4.5, gaugeStartAngle, f * gaugeSweep,
                  roundPen(multiplyAlpha(inputs_.color, 0.85), 2.6));
    }
    painter.setPen(roundPen(inputs_.textPrimary, g.needleWidth));
    painter.drawLine(g.needle(f));
    painter.setPen(Qt::NoPen);
    painter.setBrush(inputs_.textPrimary);
    // Drawn after the needle to cover its inner end: at a radius of 88 the needle starts 3.52 from
    // the centre, under a hub of 4.84. The dot in the surface colour then looks like a hole in the
    // hub.
    painter.drawEllipse(g.center, g.hubRadius, g.hubRadius);
    painter.setBrush(inputs_.surface);
    painter.drawEllipse(g.center, g.hubDotRadius, g.hubDotRadius);
    painter.restore();
}

void GaugePainter::paintStatic(QPainter& painter, QSizeF size) const {
    const GaugeGeometry g = GaugeGeometry::forSize(size);
    const GaugeScale scale = GaugeScale::forRange(inputs_.min, inputs_.max, inputs_.decimals);
    // Taken from the device being painted on, here the cached image, since fontAt() must undo
    // exactly the conversion that device applies to point sizes.
    const double dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 96.0;

    strokeArc(painter, g, g.radius, gaugeStartAngle, gaugeSweep,
              QPen(multiplyAlpha(inputs_.textPrimary, 0.55), 1.4));
    if (g.hasInnerArc()) {
        strokeArc(painter, g, g.innerArcRadius(), gaugeStartAngle, gaugeSweep,
                  QPen(multiplyAlpha(inputs_.textMuted, 0.22), 0.9));
    }

    const QPen majorPen = roundPen(multiplyAlpha(inputs_.textPrimary, 0.78), 1.5);
    const QPen minorPen = roundPen(multiplyAlpha(inputs_.textPrimary, 0.42), 0.9);
    // Both ends are included, so a count of 4 gives 21 ticks. Tick 5 * i has the same angle as
    // label i, which puts a major tick beside each label.
    for (int j = 0; j <= 5 * scale.count; ++j) {
        painter.setPen(GaugeGeometry::isMajorTick(j) ? majorPen : minorPen);
        painter.drawLine(g.tick(j, scale.count));
    }

    painter.setPen(multiplyAlpha(inputs_.textPrimary, 0.8));
    const QFont labelFont = fontAt(g.labelSize, dpi);
    // Also runs up to and including count, so the scale must supply count + 1 labels.
    for (int i = 0; i <= scale.count; ++i) {
        const TabularText text(labelFont, qs(scale.labels[static_cast<std::size_t>(i)]));
        const QRectF box =
            g.placeText(g.labelCenter(i, scale.count), QSizeF(text.width(), text.height()));
        text.draw(painter, box.topLeft());
    }

    if (!inputs_.unit.isEmpty()) {
        painter.setPen(multiplyAlpha(inputs_.textPrimary, 0.72));
        const TabularText unit(fontAt(g.unitSize, dpi), inputs_.unit);
        const QRectF box = g.placeText(g.unitCenter(), QSizeF(unit.width(), unit.height()));
        unit.draw(painter, box.topLeft());
    }
}

}  // namespace quorvel
