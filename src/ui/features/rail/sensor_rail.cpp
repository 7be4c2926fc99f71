#include "ui/features/rail/sensor_rail.h"

#include "ui/controls/transparent_scroll_area.h"

#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/features/rail/brand_mark.h"
#include "ui/features/rail/icon_tile.h"
#include "ui/features/rail/rail_button.h"
#include "ui/features/rail/sensor_count_label.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

constexpr int dividerHeight = 12;

// A one-pixel line in the border colour, centred in its 12 px.
class RailDivider : public QWidget {
public:
    explicit RailDivider(QWidget* parent) : QWidget(parent) {
        setFixedHeight(dividerHeight);
        watchAppearance(*this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, height() / 2, width(), 1),
                         QColor::fromRgba(appPalette(*this).border));
    }
};

}  // namespace

SensorRail::SensorRail(Actions actions, std::size_t maxSensors, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), maxSensors_(maxSensors) {
    setObjectName("sensorRail");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(paddingX, paddingY, paddingX, paddingY);
    layout->setSpacing(0);

    brand_ = new BrandMark(this);
    layout->addWidget(brand_, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    count_ = new SensorCountLabel(this);
    layout->addWidget(count_, 0, Qt::AlignHCenter);
    layout->addSpacing(8);

    list_ = new TransparentScrollArea("sensorRailList", this);
    // The rail is too narrow for a scroll bar; the wheel scrolls the tiles.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tiles = new QWidget;
    tileLayout_ = new QVBoxLayout(tiles);
    tileLayout_->setContentsMargins(0, 0, 0, 0);
    tileLayout_->setSpacing(tileSpacing);
    tileLayout_->addStretch();
    list_->setWidget(tiles);
    layout->addWidget(list_, 1);

    layout->addWidget(new RailDivider(this));

    const auto addButton = [&](RailButton::Look look, const QString& icon,
                               const std::function<void()>& onClick) {
        auto* button = new RailButton(look, this);
        button->setIconName(icon);
        connect(button, &RailButton::clicked, this, [onClick] {
            if (onClick) {
                onClick();
            }
        });
        layout->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    };
    guide_ = addButton(RailButton::Look::plain, "help_outline", actions_.openGuide);
    appearance_ = addButton(RailButton::Look::plain, "palette", actions_.openSettings);
    reset_ = addButton(RailButton::Look::plain, "restart_alt", actions_.resetLayout);
    fullscreen_ = addButton(RailButton::Look::plain, "fullscreen", actions_.toggleFullscreen);
    language_ = addButton(RailButton::Look::plain, "translate", actions_.toggleLanguage);
    layout->addSpacing(8);
    add_ = addButton(RailButton::Look::primary, "add", actions_.add);

    setCompact(false);
    watchAppearance(*this, [this] { retranslate(); });
    retranslate();
}

void SensorRail::setSensors(const std::vector<std::shared_ptr<SensorController>>& sensors,
                            std::size_t countTowardsLimit) {
    std::vector<IconTile*> kept;
    for (IconTile* tile : tiles()) {
        const bool listed = std::any_of(sensors.begin(), sensors.end(), [&](const auto& sensor) {
            return sensor == tile->sensor();
        });
        if (listed) {
            kept.push_back(tile);
        } else {
            tileLayout_->removeWidget(tile);
            delete tile;
        }
    }
    for (std::size_t index = 0; index < sensors.size(); ++index) {
        const auto found = std::find_if(kept.begin(), kept.end(), [&](IconTile* tile) {
            return tile->sensor() == sensors[index];
        });
        IconTile* tile = found != kept.end()
                             ? *found
                             : new IconTile(sensors[index], tileLayout_->parentWidget());
        tileLayout_->removeWidget(tile);
        tileLayout_->insertWidget(static_cast<int>(index), tile, 0, Qt::AlignHCenter);
    }
    countTowardsLimit_ = countTowardsLimit;
    retranslate();
}

std::vector<IconTile*> SensorRail::tiles() const {
    std::vector<IconTile*> tiles;
    for (int index = 0; index < tileLayout_->count(); ++index) {
        if (auto* tile = qobject_cast<IconTile*>(tileLayout_->itemAt(index)->widget())) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

void SensorRail::setFullscreen(bool fullscreen) {
    isFullscreen_ = fullscreen;
    fullscreen_->setIconName(fullscreen ? "fullscreen_exit" : "fullscreen");
    retranslate();
}

void SensorRail::setCompact(bool compact) {
    setFixedWidth(widthFor(compact));
    brand_->setCompact(compact);
}

QString SensorRail::countText() const {
    return QStringLiteral("%1/%2").arg(countTowardsLimit_).arg(maxSensors_);
}

void SensorRail::retranslate() {
    const AppTexts& l10n = activeLocalizations(*this);
    count_->setText(countText());
    guide_->setLabel(qs(l10n.railGuideTooltip));
    appearance_->setLabel(qs(l10n.railAppearanceTooltip));
    reset_->setLabel(qs(l10n.resetLayout));
    fullscreen_->setLabel(
        qs(isFullscreen_ ? l10n.exitFullscreenTooltip : l10n.enterFullscreenTooltip));
    language_->setLabel(qs(l10n.switchLanguageTooltip));
    const bool canAdd = countTowardsLimit_ < maxSensors_;
    add_->setEnabled(canAdd);
    add_->setLabel(qs(canAdd ? l10n.addSensor : l10n.sensorLimitTooltip(maxSensors_)));
}

void SensorRail::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    painter.setOpacity(surfaceOpacity);
    painter.fillRect(rect(), QColor::fromRgba(palette.surface));
    painter.setOpacity(1);
    painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor::fromRgba(palette.border));
}

}  // namespace quorvel
