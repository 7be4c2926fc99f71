/*
 * Paints a three-quarter arc whose start angle comes from an endless one-second animation. The
 * animation runs only between the show and hide events, and each of its steps merely asks for a
 * repaint.
 */
#include "ui/controls/small_spinner.h"

#include <QPainter>

#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"

namespace quorvel {

SmallSpinner::SmallSpinner(int size, Tone tone, QWidget* parent)
    : QWidget(parent), size_(size), tone_(tone) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    turn_.setStartValue(0.0);
    turn_.setEndValue(360.0);
    turn_.setDuration(1000);
    // Loops until stopped; 360 and 0 degrees look the same, so the restart shows no jump.
    turn_.setLoopCount(-1);
    connect(&turn_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    watchAppearance(*this);
}

void SmallSpinner::showEvent(QShowEvent*) {
    turn_.start();
}

void SmallSpinner::hideEvent(QHideEvent*) {
    turn_.stop();
}

void SmallSpinner::paintEvent(QPaintEvent*) {
    const AppTheme& theme = readModel<ActiveTheme>(*this).theme();
    const auto role =
        tone_ == Tone::primary ? color::ColorRole::primary : color::ColorRole::onPrimary;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An eighth of the size but at least 2 pixels: size 18 gives 2.25, size 12 gives 2.
    const double stroke = std::max(2.0, size_ / 8.0);
    painter.setPen(QPen(qColor(theme.color(role)), stroke, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    const double start = turn_.currentValue().isValid() ? turn_.currentValue().toDouble() : 0.0;
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the negative start
    // turns the arc clockwise: 90 degrees becomes -1440.
    painter.drawArc(ring, static_cast<int>(-start * 16), 270 * 16);
}

}  // namespace quorvel
