#pragma once

#include <QWidget>
#include <chrono>
#include <memory>

#include "data/sensor_controller.h"

class QVariantAnimation;

namespace quorvel {

// The floating card beside a rail tile with a sensor's identity, state and channel data. It is
// purely informative: pointer input passes through it, so it never keeps itself open. The
// widget is larger than the card by the room its shadow needs.
class SensorDetailPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int cardWidth = 272;
    static constexpr std::chrono::milliseconds fadeDuration{160};
    // Room around the card for its shadow (blur 24, 10 downwards).
    static constexpr QMargins shadowMargins{24, 14, 24, 34};

    // `parent` is the window it floats over.
    SensorDetailPanel(std::shared_ptr<SensorController> sensor, QWidget* parent);

    // The card's rectangle inside the widget.
    [[nodiscard]] QRect cardRect() const;
    // Fades towards opacity 1 or 0; at once under reduced motion.
    void setShown(bool shown);
    [[nodiscard]] double opacity() const { return opacity_; }
    // Measures the content again after the sensor changed.
    void refresh();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int cardHeight() const;

    std::shared_ptr<SensorController> sensor_;
    double opacity_ = 0;
    QVariantAnimation* fade_;
};

}  // namespace quorvel
