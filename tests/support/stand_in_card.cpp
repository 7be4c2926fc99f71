/*
 * Paints a card with fixed positions and supplies controllers to put on it. The sensor's name is
 * copied when the card is built, so painting needs no controller.
 */
#include "tests/support/stand_in_card.h"

#include <QPainter>
#include <QPainterPath>

#include "data/sensor_session.h"
#include "tests/support/passive_link.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"

namespace quorvel {

StandInCard::StandInCard(const std::shared_ptr<SensorController>& sensor,
                         std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent),
      name_(QString::fromStdString(sensor->sensor().displayName())),
      onRemove_(std::move(onRemove)),
      button_(new QPushButton(QStringLiteral("Mode"), this)) {
    // Occupies y 52 to 84, clear of the title band painted from 14 to 44.
    button_->setGeometry(16, 52, 80, 32);
    button_->setCursor(Qt::PointingHandCursor);
    QObject::connect(button_, &QPushButton::clicked, this, [this] { ++taps_; });
}

void StandInCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppPalette& palette = appPalette(*this);
    QPainterPath panel;
    // The half-pixel inset keeps the 1-pixel border, which is stroked centred on the path, inside
    // the widget: at a width of 200 the path runs from 0.5 to 199.5 and the stroke from 0 to 200.
    panel.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 26, 26);
    painter.fillPath(panel, QColor::fromRgba(palette.surface));
    painter.strokePath(panel, QPen(QColor::fromRgba(palette.border), 1));
    painter.setPen(QColor::fromRgba(palette.textPrimary));
    QFont title = withPixelSize(font(), 18);
    title.setWeight(QFont::DemiBold);
    painter.setFont(title);
    // Subtracting 32 leaves a 16-pixel margin on both sides.
    painter.drawText(QRectF(16, 14, width() - 32, 30), Qt::AlignLeft | Qt::AlignVCenter, name_);
}

std::shared_ptr<SensorController> idleSensor(EventLoop& loop, const std::string& id,
                                             const std::string& name) {
    auto session = std::make_shared<SensorSession>(loop, std::make_shared<PassiveLink>());
    return std::make_shared<SensorController>(DiscoveredSensor{id, name, std::nullopt}, session);
}

}  // namespace quorvel
