#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>

#include "data/sensor_controller.h"

class QVariantAnimation;

namespace quorvel {

class DetailPanelShadow;

// The floating card beside a rail tile with a sensor's identity, state and channel data. No
// taller than the card may be: its rows then scroll under the header, with the wheel, and fade
// out at an edge where more follow. While shown it takes the pointer, so that the pointer can
// move onto it and scroll; while fading out or not yet shown, the pointer passes through. Its
// left edge reaches back to the tile it belongs to, so that the pointer goes from one to the
// other without leaving both.
class SensorDetailPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int cardWidth = 272;
    static constexpr double cornerRadius = 18;
    static constexpr std::chrono::milliseconds fadeDuration{160};

    // `parent` is the window it floats over; `reach` is the room left of the card.
    SensorDetailPanel(std::shared_ptr<SensorController> sensor, int reach, QWidget* parent);
    ~SensorDetailPanel() override;

    // The card's rectangle inside the widget.
    [[nodiscard]] QRect cardRect() const;
    // The card's height at most; a card that needs more scrolls its rows.
    void setMaximumCardHeight(int height);
    // Fades towards opacity 1 or 0; at once under reduced motion.
    void setShown(bool shown);
    [[nodiscard]] double opacity() const { return opacity_; }
    // Measures the content again after the sensor changed.
    void refresh();

    // How far the rows are scrolled, from 0 to maximumScroll().
    [[nodiscard]] double scroll() const { return scroll_; }
    [[nodiscard]] double maximumScroll() const;
    void scrollTo(double offset);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] double headerHeight() const;
    [[nodiscard]] double rowsHeight() const;
    [[nodiscard]] int cardHeight() const;
    // Where the rows show inside the widget.
    [[nodiscard]] QRectF rowsArea() const;

    std::shared_ptr<SensorController> sensor_;
    int reach_;
    int maximumCardHeight_ = QWIDGETSIZE_MAX;
    double opacity_ = 0;
    double scroll_ = 0;
    QVariantAnimation* fade_;
    QPointer<DetailPanelShadow> shadow_;
};

}  // namespace quorvel
