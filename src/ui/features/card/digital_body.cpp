/*
 * Shows a reading and its status as two centred rows and repaints no more of them than a change
 * calls for. Measuring happens in layoutFor; layout() keeps the result for the stored readout,
 * setInputs compares the rows before and after a change to pick the area to update, and paintEvent
 * draws into the kept rectangles. Measuring and painting each build their sizes and fonts through
 * forArea and fontsFor, so both must go on using the same ones or text leaves its row.
 */
#include "ui/features/card/digital_body.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <utility>

#include "ui/features/card/logic/digital_readout_size.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/painting.h"
#include "ui/widgets/tabular_text.h"

namespace quorvel {
namespace {

QFont sizedFont(const QFont& base, double pixels, int weight, double letterSpacing = 0) {
    QFont font = withPixelSize(base, pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return letterSpacing != 0 ? withLetterSpacing(font, letterSpacing) : font;
}

// This gap is laid out before the row is scaled, so it shrinks along with the value and unit; the
// status row's dot and its gap keep their size.
constexpr double unitGap = 6;
constexpr double dotSize = 6;
constexpr double dotGap = 6;
constexpr double statusLineHeight = 1.45;

struct Fonts {
    QFont value;
    QFont unit;
    QFont status;
};

Fonts fontsFor(const DigitalReadoutSize& size, bool abnormal) {
    const QFont base(appFontFamily());
    return {sizedFont(base, size.value, 700, size.letterSpacing), sizedFont(base, size.unit, 600),
            sizedFont(base, size.statusTextSize, abnormal ? 600 : 400)};
}

// Where the baseline of a line `lineHeight` high sits for a font, keeping its ascent to descent
// proportion.
double baselineIn(double lineHeight, const QFontMetricsF& metrics) {
    const double total = metrics.ascent() + metrics.descent();
    return total > 0 ? lineHeight * metrics.ascent() / total : lineHeight;
}

}  // namespace

DigitalBody::DigitalBody(QWidget* parent) : CardBody(parent) {}

DigitalBody::Layout DigitalBody::layoutFor(const DigitalReadout& readout) const {
    const DigitalReadoutSize size = DigitalReadoutSize::forArea(width(), height(), readout.compact);
    const Fonts fonts = fontsFor(size, readout.abnormal);
    const double valueWidth = TabularText(fonts.value, readout.valueText).width();
    const double unitWidth =
        readout.unit.isEmpty()
            ? 0
            : unitGap + QFontMetricsF(fonts.unit).horizontalAdvance(readout.unit);
    const double rowWidth = valueWidth + unitWidth;
    // The unit's font can be taller than the value's line, so the higher of the two sets the row.
    const double rowHeight = std::max(size.lineHeight, QFontMetricsF(fonts.unit).height());
    const double scale = DigitalReadoutSize::fitScale(rowWidth, width());
    const double statusHeight = size.statusTextSize * statusLineHeight;
    const double total = rowHeight * scale + size.statusGap + statusHeight;
    // Both rows are centred as one block: in a body 100 high, a row of 50 at scale 0.8, a gap of 4
    // and a status of 16 total 60, so the block starts at 20 and the status row at 64. Content
    // taller than the body gives a negative top and overflows equally above and below.
    const double top = (height() - total) / 2;
    Layout layout;
    layout.scale = scale;
    layout.valueRow =
        QRectF((width() - rowWidth * scale) / 2, top, rowWidth * scale, rowHeight * scale);
    layout.statusRow = QRectF(0, top + rowHeight * scale + size.statusGap, width(), statusHeight);
    return layout;
}

const DigitalBody::Layout& DigitalBody::layout() const {
    // A default QSize is invalid, so the first call measures. Only the size is compared here, so
    // code that replaces readout_ must renew layout_ too, as setInputs does.
    if (layoutSize_ != size()) {
        layout_ = layoutFor(readout_);
        layoutSize_ = size();
    }
    return layout_;
}

void DigitalBody::setInputs(const CardBodyInputs& inputs) {
    const DigitalReadout& next = inputs.readout;
    if (next == readout_) {
        return;
    }
    // Copied, and taken before readout_ changes: layout_ is overwritten below, and the old
    // rectangle is still needed to clear the old text.
    const Layout before = layout();
    const DigitalReadout previous = std::exchange(readout_, next);
    layout_ = layoutFor(readout_);
    layoutSize_ = size();
    const Layout& after = layout_;
    // A value that needs another scale changes the row's height and so moves the status row; then
    // everything is repainted.
    if (previous.compact != next.compact || before.statusRow != after.statusRow) {
        update();
        return;
    }
    QRegion dirty;
    if (previous.valueText != next.valueText || previous.hasValue != next.hasValue ||
        previous.unit != next.unit || previous.sensorColor != next.sensorColor) {
        // A pixel of room for antialiased edges.
        dirty += before.valueRow.adjusted(-1, -1, 1, 1).toAlignedRect();
        // The row is centred on its text, so going from "100" to "99" leaves old pixels outside
        // the new rectangle; both are repainted.
        dirty += after.valueRow.adjusted(-1, -1, 1, 1).toAlignedRect();
    }
    if (previous.statusLine != next.statusLine || previous.statusDotColor != next.statusDotColor ||
        previous.abnormal != next.abnormal) {
        dirty += after.statusRow.toAlignedRect();
    }
    // Each field of DigitalReadout is checked above; a new one needs a check as well, or its
    // change repaints nothing.
    update(dirty);
}

void DigitalBody::paintEvent(QPaintEvent* event) {
    CardBody::paintEvent(event);
    const AppPalette& palette = appPalette(*this);
    const DigitalReadoutSize size =
        DigitalReadoutSize::forArea(width(), height(), readout_.compact);
    const Fonts fonts = fontsFor(size, readout_.abnormal);
    const Layout& layout = this->layout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    if (event->rect().intersects(layout.valueRow.toAlignedRect())) {
        const TabularText value(fonts.value, readout_.valueText);
        const QFontMetricsF valueMetrics(fonts.value);
        const QFontMetricsF unitMetrics(fonts.unit);
        const double baseline = baselineIn(size.lineHeight, valueMetrics);
        painter.save();
        // Translating before scaling keeps the corner unscaled, while the drawing that follows
        // uses the units the row was measured in.
        painter.translate(layout.valueRow.topLeft());
        painter.scale(layout.scale, layout.scale);
        painter.setPen(qColor(readout_.hasValue ? palette.textPrimary : palette.textMuted));
        value.draw(painter, QPointF(0, baseline - valueMetrics.ascent()));
        if (!readout_.unit.isEmpty()) {
            painter.setFont(fonts.unit);
            painter.setPen(readout_.sensorColor);
            painter.drawText(QPointF(value.width() + unitGap, baseline), readout_.unit);
        }
        painter.restore();
    }

    if (event->rect().intersects(layout.statusRow.toAlignedRect())) {
        const QFontMetricsF metrics(fonts.status);
        const double available = std::max(0.0, width() - dotSize - dotGap);
        const QString line = metrics.elidedText(readout_.statusLine, Qt::ElideRight, available);
        // Measured again after eliding, so that the shortened line is centred with its dot: in a
        // width of 200, a text of 88 makes 100, with the dot at 50 and the text at 62.
        const double lineWidth = dotSize + dotGap + metrics.horizontalAdvance(line);
        const double left = (width() - lineWidth) / 2;
        const double middle = layout.statusRow.center().y();
        painter.setPen(Qt::NoPen);
        painter.setBrush(readout_.statusDotColor);
        painter.drawEllipse(QRectF(left, middle - dotSize / 2, dotSize, dotSize));
        painter.setFont(fonts.status);
        painter.setPen(qColor(readout_.abnormal ? palette.danger : palette.textMuted));
        // drawText takes a baseline: with ascent 12 and descent 4 it lies 4 below the middle,
        // leaving 8 on either side.
        painter.drawText(
            QPointF(left + dotSize + dotGap, middle + (metrics.ascent() - metrics.descent()) / 2),
            line);
    }
}

}  // namespace quorvel
