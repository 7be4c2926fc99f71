#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>

class QPainter;

namespace quorvel {

// What a dial shows: the reading, its range and the colours taken from the theme.
struct GaugeInputs {
    double value = 0;
    double min = 0;
    double max = 1;
    int decimals = 0;
    QColor color;
    QString unit;
    QColor textPrimary;
    QColor textMuted;
    QColor surface;

    bool operator==(const GaugeInputs&) const = default;
};

// Paints a moving-needle dial filling the size it is given. The scale, ticks, labels and unit
// depend only on the range and the size, so they are kept in an image and a new value only
// redraws the value arc, the needle and the hub.
class GaugePainter {
public:
    explicit GaugePainter(QFont font = QFont());

    void setInputs(const GaugeInputs& inputs) { inputs_ = inputs; }
    [[nodiscard]] const GaugeInputs& inputs() const { return inputs_; }

    // Whether going from `previous` to `next` changes anything that is drawn.
    [[nodiscard]] static bool shouldRepaint(const GaugeInputs& previous, const GaugeInputs& next);

    void paint(QPainter& painter, QSizeF size);

private:
    void paintStatic(QPainter& painter, QSizeF size) const;
    [[nodiscard]] QFont fontAt(double pixels, double dpi) const;

    QFont font_;
    GaugeInputs inputs_;
    QImage statics_;
    GaugeInputs staticsInputs_;
    QSizeF staticsSize_;
};

}  // namespace quorvel
