#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "domain/models/reading_trend.h"
#include "ui/features/card/gauge_painter.h"

namespace quorvel {

// What the digital readout shows, resolved by the card into texts and colours.
struct DigitalReadout {
    // "--" while there is no value.
    QString valueText = QStringLiteral("--");
    bool hasValue = false;
    QString unit;
    QColor sensorColor;
    QString statusLine;
    QColor statusDotColor;
    bool abnormal = false;
    bool compact = false;

    bool operator==(const DigitalReadout&) const = default;
};

// Everything a display body may show; each body uses its part.
struct CardBodyInputs {
    DigitalReadout readout;
    GaugeInputs gauge;
    // The channel's last minute, valid only during the call; none before the channel is known.
    const ReadingTrend* trend = nullptr;
    int decimals = 0;
};

// The area of a card below its header that shows the value. It is opaque (it paints the card's
// surface), so repainting it never repaints the card or the canvas behind it.
class CardBody : public QWidget {
    Q_OBJECT

public:
    explicit CardBody(QWidget* parent);

    virtual void setInputs(const CardBodyInputs& inputs) = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
