#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

#include "data/sensor_controller.h"
#include "domain/models/channel_kind.h"
#include "ui/logic/sensor_status_visual.h"

namespace quorvel {

class SensorDetailPanel;

// A sensor in the dashboard's rail: its glyph with a status dot, and its battery and signal.
// Resting a mouse on it opens the sensor's detail panel beside it after a short delay; the
// pointer may go on onto the shown panel, and leaving both fades the panel out. The panel is no
// taller than the window has room for on its side. Touch does not open it. The tile has no
// click action; the keyboard focus reaches it.
class IconTile : public QWidget {
    Q_OBJECT

public:
    static constexpr int size = 44;
    static constexpr std::chrono::milliseconds showDelay{300};
    static constexpr std::chrono::milliseconds hideDelay{180};
    // The panel opens upwards when the tile's centre lies below this share of the window height.
    static constexpr double anchorBottomShare = 0.55;
    static constexpr int panelGap = 8;
    // The panel keeps this far from the window's top and bottom edges.
    static constexpr int windowMargin = 8;

    IconTile(std::shared_ptr<SensorController> sensor, QWidget* parent = nullptr);
    ~IconTile() override;

    [[nodiscard]] const std::shared_ptr<SensorController>& sensor() const { return sensor_; }

    void onEnter();
    void onExit();
    [[nodiscard]] bool shouldAnchorBottom() const;

    // The panel is faded in, rather than out or absent.
    [[nodiscard]] bool panelVisible() const { return visible_; }
    [[nodiscard]] bool anchorBottom() const { return anchorBottom_; }
    // The panel while its overlay is shown, from the first hover until its fade-out ends.
    [[nodiscard]] SensorDetailPanel* panel() const;

    [[nodiscard]] QSize sizeHint() const override { return {size, size}; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the tile paints of its sensor: a reading alone changes none of it.
    struct Shown {
        ChannelKind kind = ChannelKind::voltage;
        SensorStatusKind status{};
        std::optional<int> battery;
        int signalBars = 0;
        bool operator==(const Shown&) const = default;
    };
    [[nodiscard]] Shown shown() const;

    void refresh();
    void showOverlay();
    void hideOverlay();
    void placePanel();
    // Leaving the tile for the panel or the panel for the tile is no exit.
    void exitUnlessHovered();

    std::shared_ptr<SensorController> sensor_;
    Shown shown_;
    QPointer<SensorDetailPanel> panel_;
    bool overlayShown_ = false;
    bool visible_ = false;
    bool anchorBottom_ = false;
    QTimer showTimer_;
    QTimer hideTimer_;
    QTimer exitCheck_;
};

}  // namespace quorvel
