/*
 * Shows battery and signal as two stacked mini-icons and holds the rules that turn raw readings
 * into colours and bar counts. These rules are static, so other painters can use them without a
 * widget. New readings arrive through setStatus; colours are looked up at paint time.
 */
#include "ui/features/rail/rail_status_icons.h"

#include <QPainter>

#include "ui/features/rail/battery_painter.h"
#include "ui/features/rail/signal_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/watch.h"

namespace quorvel {

RailStatusIcons::RailStatusIcons(std::optional<int> batteryPercent, std::optional<int> rssi,
                                 QWidget& parent)
    : QWidget(&parent), battery_(batteryPercent), rssi_(rssi) {
    setFixedSize(sizeHint());
    watchAppearance(*this);
}

void RailStatusIcons::setStatus(std::optional<int> batteryPercent, std::optional<int> rssi) {
    // Equal readings cause no repaint, so this may be called on every sensor update.
    if (batteryPercent != battery_ || rssi != rssi_) {
        battery_ = batteryPercent;
        rssi_ = rssi;
        update();
    }
}

QColor RailStatusIcons::batteryColor(std::optional<int> level, const AppPalette& palette) {
    if (!level) {
        return withAlpha(qColor(palette.textMuted), 0.6);
    }
    // The lower limit must be tested first: 15 is red, 16 and 30 are amber, and 31 is back to
    // muted.
    if (*level <= 15) {
        return qColor(palette.danger);
    }
    if (*level <= 30) {
        return qColor(palette.warning);
    }
    return qColor(palette.textMuted);
}

int RailStatusIcons::signalBars(std::optional<int> rssi) {
    if (!rssi) {
        return 0;
    }
    // Limits run from strong to weak and belong to the better step: -55 gives 4 bars, -56 gives 3,
    // -68 gives 2 and -81 gives 1.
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
    // An unknown signal has 0 bars and so shares the warning colour with a single bar.
    return bars > 1 ? qColor(palette.textMuted) : withAlpha(qColor(palette.warning), 0.9);
}

QSize RailStatusIcons::sizeHint() const {
    return {static_cast<int>(SignalPainter::size.width()),
            static_cast<int>(BatteryPainter::size.height() + gap + SignalPainter::size.height())};
}

void RailStatusIcons::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const AppPalette& palette = appPalette(*this);
    BatteryPainter(battery_, batteryColor(battery_, palette)).paint(painter, BatteryPainter::size);
    // The same offset goes into sizeHint, which fixes the widget's size; change both together or
    // the signal icon is cut off.
    painter.translate(0, BatteryPainter::size.height() + gap);
    const int bars = signalBars(rssi_);
    SignalPainter(bars, signalColor(bars, palette)).paint(painter, SignalPainter::size);
}

}  // namespace quorvel
