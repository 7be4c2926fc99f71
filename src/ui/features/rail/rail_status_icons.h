#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "ui/logic/app_palette.h"

namespace quorvel {

// The battery and signal mini-icons of a sensor's rail tile, battery above signal, in the colours
// of the theme on screen. `parent` must be in the application's window tree.
class RailStatusIcons : public QWidget {
    Q_OBJECT

public:
    RailStatusIcons(std::optional<int> batteryPercent, std::optional<int> rssi, QWidget& parent);

    void setStatus(std::optional<int> batteryPercent, std::optional<int> rssi);

    // Low charge turns the battery amber, then red; an unknown level is drawn faint.
    [[nodiscard]] static QColor batteryColor(std::optional<int> level, const AppPalette& palette);
    // 0 bars when unknown, then 1 to 4 from weak to strong.
    [[nodiscard]] static int signalBars(std::optional<int> rssi);
    [[nodiscard]] static QColor signalColor(int bars, const AppPalette& palette);

    static constexpr int gap = 2;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> battery_;
    std::optional<int> rssi_;
};

}  // namespace quorvel
