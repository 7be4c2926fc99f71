#pragma once

#include <QWidget>

#include "ui/features/card/gauge_painter.h"

namespace quorvel {

// A moving-needle meter that fills its area. Setting inputs that draw the same picture does not
// repaint, so a steady reading costs nothing.
class AnalogGauge : public QWidget {
    Q_OBJECT

public:
    explicit AnalogGauge(QWidget* parent = nullptr);

    // A gauge on the plain surface colour of its inputs can fill it and be opaque, so that a new
    // value repaints the gauge alone rather than what lies behind it too.
    void setFillsSurface(bool fills);

    // Returns whether a repaint was scheduled.
    bool setInputs(const GaugeInputs& inputs);
    [[nodiscard]] const GaugeInputs& inputs() const { return painter_.inputs(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GaugePainter painter_;
    bool fillsSurface_ = false;
};

}  // namespace quorvel
