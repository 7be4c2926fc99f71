#pragma once

#include <QWidget>

#include "ui/widgets/gauge_painter.h"

namespace quorvel {

// A moving-needle meter that fills its area. Setting inputs that draw the same picture does not
// repaint, so a steady reading costs nothing.
class AnalogGauge : public QWidget {
    Q_OBJECT

public:
    explicit AnalogGauge(QWidget* parent = nullptr);

    // Returns whether a repaint was scheduled.
    bool setInputs(const GaugeInputs& inputs);
    [[nodiscard]] const GaugeInputs& inputs() const { return painter_.inputs(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GaugePainter painter_;
};

}  // namespace quorvel
