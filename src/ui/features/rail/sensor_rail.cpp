/*
 * Lays out a column once, in the constructor: brand, count, scrolling tile list, divider and
 * buttons, with two scroll cues that float over the list outside the layout. After that
 * setSensors() changes only the tiles, matched to their sensors by pointer. The count, the button
 * labels and the add button's state are all set in retranslate(), so a setter stores its value
 * first and then calls it. The cues follow the list through showCues() for visibility and
 * eventFilter() for position.
 */
#include "ui/features/rail/sensor_rail.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls/transparent_scroll_area.h"
#include "ui/features/rail/brand_mark.h"
#include "ui/features/rail/icon_tile.h"
#include "ui/features/rail/rail_button.h"
#include "ui/features/rail/rail_scroll_cue.h"
#include "ui/features/rail/sensor_count_label.h"
#include "ui/logic/argb.h"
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
    // The rail is too narrow for a scroll bar: the wheel, a finger or the cues scroll the tiles.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One step is a tile and its gap, so a click on a cue moves the list by one tile.
    list_->verticalScrollBar()->setSingleStep(IconTile::size + tileSpacing);
    // The keyboard stops at the tiles, not at the list that holds them.
    list_->setFocusPolicy(Qt::NoFocus);
    // Grabbed on the viewport, which is the widget that receives the touches over the tiles.
    QScroller::grabGesture(list_->viewport(), QScroller::TouchGesture);
    // Made without a parent, as setWidget() takes ownership. Its layout is in place before that
    // call, so the scroll area can size it from the start.
    auto* tiles = new QWidget;
    tileLayout_ = new QVBoxLayout(tiles);
    tileLayout_->setContentsMargins(0, 0, 0, 0);
    tileLayout_->setSpacing(tileSpacing);
    // Takes the spare height, so that a few tiles stay together at the top. It remains the last
    // item because setSensors() inserts tiles by index in front of it.
    tileLayout_->addStretch();
    list_->setWidget(tiles);
    layout->addWidget(list_, 1);
    // The cues are not in the layout, so the list's moves and resizes have to be watched to place
    // them.
    list_->installEventFilter(this);
    // Later siblings lie on top, so the cues are made after the list they cover.
    topCue_ = new RailScrollCue(Qt::TopEdge, this);
    bottomCue_ = new RailScrollCue(Qt::BottomEdge, this);
    QScrollBar* bar = list_->verticalScrollBar();
    connect(topCue_, &RailScrollCue::clicked, bar,
            [bar] { bar->triggerAction(QAbstractSlider::SliderSingleStepSub); });
    connect(bottomCue_, &RailScrollCue::clicked, bar,
            [bar] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
    // Both signals are needed: scrolling changes the value, while added tiles or a new height can
    // change the range and leave the value alone.
    connect(bar, &QScrollBar::valueChanged, this, [this] { showCues(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { showCues(); });
    showCues();

    layout->addWidget(new RailDivider(this));

    // Buttons appear in the order of these calls. Each connection holds its own copy of the
    // action, so a later change to actions_ would not reach it, and an empty action makes the
    // click do nothing.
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

    // The calls from here on use the brand, the count and the buttons, so they come after all of
    // these exist.
    setCompact(false);
    watchAppearance(*this, [this] { retranslate(); });
    retranslate();
}

void SensorRail::setSensors(const std::vector<std::shared_ptr<SensorController>>& sensors,
                            std::size_t countTowardsLimit) {
    std::vector<IconTile*> kept;
    // Drops the tiles whose sensor is no longer listed. tiles() returns a vector of its own, so
    // taking tiles out of the layout does not upset the loop.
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
    // The keyboard goes through the tiles in list order right before the buttons below them, as
    // they are drawn; a tile made later would come last. The tiles go in after the first button,
    // which then moves on after them: Qt leaves alone two widgets that already follow each
    // other round the chain, so that the tiles would stay last, and controls made later would
    // come between them and the buttons.
    QWidget* previous = guide_;
    for (std::size_t index = 0; index < sensors.size(); ++index) {
        const auto found = std::find_if(kept.begin(), kept.end(), [&](IconTile* tile) {
            return tile->sensor() == sensors[index];
        });
        IconTile* tile = found != kept.end() ? *found : nullptr;
        // A sensor that stays listed keeps its tile object. A new tile goes into the list's inner
        // widget, to scroll with the others, and gets the filter that brings it into view on
        // focus.
        if (tile == nullptr) {
            tile = new IconTile(sensors[index], tileLayout_->parentWidget());
            tile->installEventFilter(this);
        }
        // Puts each tile at its place in `sensors`; for a new one the removal does nothing. With
        // tiles A, B and the list B, C, A, B moves to 0, C goes in at 1 and A ends up at 2.
        tileLayout_->removeWidget(tile);
        tileLayout_->insertWidget(static_cast<int>(index), tile, 0, Qt::AlignHCenter);
        setTabOrder(previous, tile);
        previous = tile;
    }
    // Moves the buttons behind the last tile, guide_ first, so tiles T1, T2 give T1, T2, guide,
    // appearance and so on. Without tiles the order of the buttons needs no change.
    if (previous != guide_) {
        for (RailButton* button : {guide_, appearance_, reset_, fullscreen_, language_, add_}) {
            setTabOrder(previous, button);
            previous = button;
        }
    }
    countTowardsLimit_ = countTowardsLimit;
    retranslate();
}

// Reads the tiles from the layout, so they come in the order shown and no second list has to be
// kept in step. The stretch has no widget; qobject_cast passes its null on and it is left out.
std::vector<IconTile*> SensorRail::tiles() const {
    std::vector<IconTile*> tiles;
    for (int index = 0; index < tileLayout_->count(); ++index) {
        if (auto* tile = qobject_cast<IconTile*>(tileLayout_->itemAt(index)->widget())) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

// Records the state and updates the button to match; it does not change the window.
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
    // A count at or above the maximum disables the button, and its label then names the limit
    // instead of the command. With a maximum of 8, the button works at 7 and not at 8.
    const bool canAdd = countTowardsLimit_ < maxSensors_;
    add_->setEnabled(canAdd);
    add_->setLabel(qs(canAdd ? l10n.addSensor : l10n.sensorLimitTooltip(maxSensors_)));
}

QColor SensorRail::surfaceColor(const AppPalette& palette) {
    // Blended into a single opaque-looking colour beforehand, so one fill paints the rail without
    // anything having to show through it.
    return QColor::fromRgba(
        alphaBlend(withAlpha(palette.surface, surfaceOpacity), palette.background));
}

// When all tiles fit, minimum and maximum are equal and both cues hide. In a range from 0 to 120,
// the value 0 shows the bottom cue, 60 both and 120 the top one.
void SensorRail::showCues() {
    const QScrollBar& bar = *list_->verticalScrollBar();
    topCue_->setVisible(bar.value() > bar.minimum());
    bottomCue_->setVisible(bar.value() < bar.maximum());
}

// Serves the list, whose geometry places the cues, and the tiles, which scroll into view on focus.
// The filter is installed on nothing else, so a watched object other than the list is a tile and
// the cast to QWidget holds.
bool SensorRail::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        const QRect area = list_->geometry();
        topCue_->setGeometry(area.left(), area.top(), area.width(), RailScrollCue::height);
        // QRect::bottom() is one less than top plus height, hence the + 1: for a list at 100 that
        // is 200 high it gives 299, and the cue has to end at 300.
        bottomCue_->setGeometry(area.left(), area.bottom() + 1 - RailScrollCue::height,
                                area.width(), RailScrollCue::height);
    } else if (event->type() == QEvent::FocusIn && watched != list_) {
        // Clear of the cue that might lie over it.
        list_->ensureWidgetVisible(static_cast<QWidget*>(watched), 0,
                                   RailScrollCue::height + tileSpacing);
    }
    // The base class returns false, so the list and the tiles still handle the event themselves.
    return QWidget::eventFilter(watched, event);
}

void SensorRail::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    painter.fillRect(rect(), surfaceColor(palette));
    // The rightmost pixel column is the border towards the page, drawn after the fill that would
    // cover it.
    painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor::fromRgba(palette.border));
}

}  // namespace quorvel
