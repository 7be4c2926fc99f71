/*
 * Builds and paints one row of a device list. The owner pushes state in through setSensor, which
 * stores it and then refreshes the labels and button, whose text callbacks read the stored fields.
 * A click hands the stored sensor back through the callback given at construction. The tile and
 * background are painted by hand, so the layout only reserves room for them.
 */
#include "ui/features/add_sensor/device_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/controls/small_spinner.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_style.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

constexpr int tileSize = 40;
constexpr int padding = 12;

}  // namespace

DeviceRow::DeviceRow(QWidget* parent, std::function<void(const DiscoveredSensor&)> onConnect,
                     QString icon)
    : QWidget(parent), icon_(std::move(icon)) {
    setFixedHeight(rowHeight);
    auto* layout = new QHBoxLayout(this);
    layout_ = layout;
    // The left margin is 12 + 40 + 12 = 64, which keeps the texts clear of the tile that
    // paintEvent draws there.
    layout->setContentsMargins(padding + tileSize + 12, 8, padding, 8);
    layout->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    name_ = new LiveLabel([this](const AppTexts&) { return qs(sensor_.displayName()); },
                          TextStyleRole::titleSmall, &AppPalette::textPrimary, this,
                          LiveLabel::Lines::one);
    name_->setObjectName("deviceName");
    // A signal strength wins over the detail text; with neither, the line is empty and refresh()
    // hides it.
    signal_ = new LiveLabel(
        [this](const AppTexts&) {
            return sensor_.rssi ? QStringLiteral("%1 dBm").arg(*sensor_.rssi) : detail_;
        },
        TextStyleRole::bodySmall, &AppPalette::textMuted, this, LiveLabel::Lines::one);
    signal_->setObjectName("deviceSignal");
    texts->addStretch();
    texts->addWidget(name_);
    texts->addWidget(signal_);
    texts->addStretch();
    layout->addLayout(texts, 1);
    // The text goes blank while connecting so that the spinner centred in the button has nothing
    // behind it; the minimum width keeps the emptied button from collapsing.
    connect_ = new LiveButton(
        LiveButton::Role::filled,
        [this](const AppTexts& l10n) { return connecting_ ? QString() : qs(l10n.connectButton); },
        this);
    connect_->setObjectName("deviceConnect");
    connect_->setMinimumWidth(88);
    AppStyle::setButtonBox(*connect_, QMargins(16, 9, 16, 9), 14);
    new PressableScale(*connect_);
    spinner_ = new SmallSpinner(18, SmallSpinner::Tone::onPrimary, connect_);
    spinner_->hide();
    auto* centre = new QHBoxLayout(connect_);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(spinner_, 0, Qt::AlignCenter);
    // The sensor is read at the click, not captured here, so a row reused for another device
    // reports the one it shows now.
    QObject::connect(connect_, &LiveButton::clicked, this,
                     [this, onConnect = std::move(onConnect)] { onConnect(sensor_); });
    layout->addWidget(connect_, 0, Qt::AlignVCenter);
    watchAppearance(*this, [this] { refresh(); });
}

void DeviceRow::addAccessory(QWidget* control) {
    control->setParent(this);
    // Inserting at the button's current index pushes the button right, so several accessories
    // stand in the order they were added.
    layout_->insertWidget(layout_->indexOf(connect_), control, 0, Qt::AlignVCenter);
}

void DeviceRow::setSensor(const DiscoveredSensor& sensor, bool connecting, bool canConnect,
                          QString detail) {
    // The fields are stored before refresh(), because the text callbacks read them from there.
    sensor_ = sensor;
    detail_ = std::move(detail);
    connecting_ = connecting;
    connect_->setEnabled(canConnect);
    spinner_->setVisible(connecting);
    refresh();
}

bool DeviceRow::showsSpinner() const {
    // Asks relative to the button, so the answer holds even when the row itself is not on screen.
    return spinner_->isVisibleTo(connect_);
}

void DeviceRow::refresh() {
    name_->refresh();
    signal_->refresh();
    // Has to follow the label's own refresh, as it judges the new text.
    signal_->setVisible(!signal_->text().isEmpty());
    connect_->refresh();
    const AppTexts& l10n = activeLocalizations(*this);
    const QString name = qs(sensor_.displayName());
    // Spelled out here because the button's visible text is empty while connecting.
    connect_->setAccessibleName(qs(l10n.connectButton) + " " + name);
    setAccessibleName(signal_->text().isEmpty() ? name : name + " " + signal_->text());
}

void DeviceRow::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(palette.surfaceMuted));
    painter.drawRoundedRect(QRectF(rect()), 16, 16);
    const QColor tint = qColor(palette.accentPrimary);
    // With a row height of 64 the tile's top is (64 - 40) / 2 = 12, equal to its left padding.
    const QRectF tile(padding, (height() - tileSize) / 2.0, tileSize, tileSize);
    painter.setBrush(withAlpha(tint, 0.14));
    painter.drawRoundedRect(tile, 12, 12);
    IconPainter::paint(painter, tile.adjusted(9, 9, -9, -9), icon_, tint);
}

}  // namespace quorvel
