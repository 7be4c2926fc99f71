/*
 * Draws a battery icon with a signal icon below it, for readings that may be absent. Painting
 * turns the stored readings into colours and a bar count through the static functions, then leaves
 * the drawing to the two painters. A new reading or palette only causes a repaint, as the size
 * does not depend on either.
 */
#include "ui/widgets/rail_status_icons.h"

#include <QPainter>

#include "ui/widgets/battery_painter.h"
#include "ui/widgets/signal_painter.h"
#include "ui/widgets/widget_style.h"

namespace quorvel {

RailStatusIcons::RailStatusIcons(std::optional<int> batteryPercent, std::optional<int> rssi,
                                 const AppPalette& palette, QWidget* parent)
    : QWidget(parent), battery_(batteryPercent), rssi_(rssi), palette_(palette) {
    setFixedSize(sizeHint());
}

void RailStatusIcons::setStatus(std::optional<int> batteryPercent, std::optional<int> rssi) {
    if (batteryPercent != battery_ || rssi != rssi_) {
        battery_ = batteryPercent;
        rssi_ = rssi;
        update();
    }
}

void RailStatusIcons::setPalette(const AppPalette& palette) {
    if (!(palette == palette_)) {
        palette_ = palette;
        update();
    }
}

QColor RailStatusIcons::batteryColor(std::optional<int> level, const AppPalette& palette) {
    if (!level) {
        // An unknown level is shown dimmed instead of being taken for a low one.
        return withOpacity(QColor::fromRgba(palette.textMuted), 0.6);
    }
    // Both limits are inclusive: 15 is danger, 16 to 30 is warning, and 31 is back to the muted
    // colour.
    if (*level <= 15) {
        return QColor::fromRgba(palette.danger);
    }
    if (*level <= 30) {
        return QColor::fromRgba(palette.warning);
    }
    return QColor::fromRgba(palette.textMuted);
}

int RailStatusIcons::signalBars(std::optional<int> rssi) {
    if (!rssi) {
        return 0;
    }
    // Signal strengths are negative and stronger towards zero, so the checks run from the
    // strongest down: -60 misses -55 but meets -67 and gives 3. The weakest reading still gives 1,
    // which leaves 0 for no reading.
    if (*rssi >= -55) {
        return 4;
    }
    if (*rssi >= -67) {
        return 3;
    }
    if (*rssi >= -80) {
        return 2;
    }
    return 1;
}

QColor RailStatusIcons::signalColor(int bars, const AppPalette& palette) {
    // No bars and one bar share the warning colour, so a missing reading is tinted like a weak
    // one.
    return bars > 1 ? QColor::fromRgba(palette.textMuted)
                    : withOpacity(QColor::fromRgba(palette.warning), 0.9);
}

QSize RailStatusIcons::sizeHint() const {
    return {static_cast<int>(SignalPainter::size.width()),
            static_cast<int>(BatteryPainter::size.height() + gap + SignalPainter::size.height())};
}

void RailStatusIcons::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    BatteryPainter(battery_, batteryColor(battery_, palette_)).paint(painter, BatteryPainter::size);
    // Shifts by the same height and gap that sizeHint() adds up, which keeps the second icon
    // inside the widget.
    painter.translate(0, BatteryPainter::size.height() + gap);
    const int bars = signalBars(rssi_);
    SignalPainter(bars, signalColor(bars, palette_)).paint(painter, SignalPainter::size);
}

}  // namespace quorvel
