/*
 * Paints a sensor's rail tile and runs the panel that floats beside it on hover. Entering places
 * the panel while it is still transparent, then showTimer_ fades it in; leaving goes through
 * exitCheck_, starts the fade-out and lets hideTimer_ hide the panel. Two flags carry this state:
 * overlayShown_ means the panel is in place, even if transparent, and visible_ means it is faded
 * in. The panel is a child of the window, so its position is worked out again from the tile when
 * an ancestor moves or resizes.
 */
#include "ui/features/rail/icon_tile.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPointingDevice>

#include "ui/features/rail/battery_painter.h"
#include "ui/features/rail/rail_button.h"
#include "ui/features/rail/rail_status_icons.h"
#include "ui/features/rail/sensor_detail_panel.h"
#include "ui/features/rail/sensor_details.h"
#include "ui/features/rail/signal_painter.h"
#include "ui/logic/sensor_color.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/meter_glyph.h"

namespace quorvel {
namespace {

constexpr double glyphBox = 27;
constexpr double glyphSize = 26;
constexpr double statusDot = 6;
constexpr double statusRing = 1.1;
constexpr double iconsGap = 2;

}  // namespace

IconTile::IconTile(std::shared_ptr<SensorController> sensor, QWidget* parent)
    : QWidget(parent), sensor_(std::move(sensor)) {
    setFixedSize(size, size);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // The keyboard reaches every tile, so that the rail scrolls it into view.
    setFocusPolicy(Qt::TabFocus);
    // Coarse timers may fire a few percent early; the delays are what a user feels.
    showTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setTimerType(Qt::PreciseTimer);
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(showDelay);
    hideTimer_.setSingleShot(true);
    // At 180 ms this outlasts the panel's 160 ms fade, so the panel is hidden only once it has
    // faded out.
    hideTimer_.setInterval(hideDelay);
    // The pointer leaves one widget before it enters the next: look once both events are in.
    exitCheck_.setSingleShot(true);
    exitCheck_.setInterval(0);
    connect(&exitCheck_, &QTimer::timeout, this, [this] { exitUnlessHovered(); });
    connect(&showTimer_, &QTimer::timeout, this, [this] {
        visible_ = true;
        if (panel_) {
            panel_->setShown(true);
        }
    });
    connect(&hideTimer_, &QTimer::timeout, this, [this] {
        // The pointer may have come back since the fade began; a panel that is faded in again must
        // stay.
        if (!visible_) {
            hideOverlay();
        }
    });
    watchPerFrame(*this, *sensor_, [this] {
        refresh();
        const Shown now = shown();
        // A new reading refreshes the label and the open panel, but the tile is repainted only
        // when something it draws has changed.
        if (now != shown_) {
            shown_ = now;
            update();
        }
    });
    watchAppearance(*this, [this] { refresh(); });
    shown_ = shown();
    refresh();
}

// Sensor state drawn by paintEvent() has to be covered here, since the sensor watch calls update()
// only when this value differs. The signal is compared in bars, so a change in dBm within the same
// bar repaints nothing.
IconTile::Shown IconTile::shown() const {
    const std::optional<std::uint8_t>& battery = sensor_->info().batteryPercent;
    return {.kind = shownKind(*sensor_),
            .status = tileStatus(*sensor_, appPalette(*this)).kind,
            .battery = battery ? std::optional<int>(*battery) : std::nullopt,
            .signalBars = RailStatusIcons::signalBars(sensor_->sensor().rssi)};
}

IconTile::~IconTile() {
    // The panel is past its own destructor while QWidget's sends it events: stop watching first.
    if (panel_) {
        panel_->removeEventFilter(this);
    }
    // The window may have deleted its child already; the QPointer is then null and this does
    // nothing.
    delete panel_;
}

// A hidden panel is kept for the next hover, so this returns null while panel_ itself may still be
// set.
SensorDetailPanel* IconTile::panel() const {
    return overlayShown_ ? panel_.data() : nullptr;
}

void IconTile::refresh() {
    const QString name = qs(tileAccessibleLabel(activeLocalizations(*this), *sensor_,
                                                tileStatus(*sensor_, appPalette(*this)).kind));
    if (name != accessibleName()) {
        setAccessibleName(name);
    }
    // New content can change the card's height, and a card anchored at the bottom then needs a new
    // top.
    if (panel()) {
        panel_->refresh();
        placePanel();
    }
}

// Stopping hideTimer_ first keeps a panel that is fading out from vanishing under a returning
// pointer. In that case visible_ is already false, so the side is chosen anew and the show delay
// runs again; a panel still faded in stays as it is.
void IconTile::onEnter() {
    hideTimer_.stop();
    if (visible_) {
        return;
    }
    showTimer_.stop();
    anchorBottom_ = shouldAnchorBottom();
    visible_ = false;
    // Has to come before the branch below, which uses panel_ without a check.
    showOverlay();
    if (reducedMotion(*this)) {
        visible_ = true;
        panel_->setShown(true);
        return;
    }
    showTimer_.start();
}

void IconTile::onExit() {
    showTimer_.stop();
    const bool wasVisible = visible_;
    if (visible_) {
        visible_ = false;
        if (panel_) {
            panel_->setShown(false);
        }
    }
    hideTimer_.stop();
    // A panel that never faded in has no fade to wait for, so it goes at once.
    if (reducedMotion(*this) || !wasVisible) {
        hideOverlay();
        return;
    }
    hideTimer_.start();
}

// In a window 800 high the limit is 440: a tile at y = 420 has its centre at 441 and opens
// upwards, one at 419 opens downwards. A tile without a host window, or not visible, opens
// downwards.
bool IconTile::shouldAnchorBottom() const {
    const QWidget* host = window();
    if (host == this || !isVisible() || host->height() <= 0) {
        return false;
    }
    const double centre = mapTo(host, QPointF(rect().center())).y();
    return centre > anchorBottomShare * host->height();
}

void IconTile::showOverlay() {
    if (!panel_) {
        // As a child of the window the panel is not clipped to the narrow rail.
        panel_ = new SensorDetailPanel(sensor_, panelGap, window());
        panel_->installEventFilter(this);
        // Follow the tile when the rail scrolls or the window changes.
        for (QWidget* ancestor = parentWidget(); ancestor != nullptr;
             ancestor = ancestor->parentWidget()) {
            ancestor->installEventFilter(this);
        }
    }
    overlayShown_ = true;
    panel_->scrollTo(0);
    panel_->refresh();
    placePanel();
    panel_->raise();
}

void IconTile::hideOverlay() {
    overlayShown_ = false;
    if (panel_) {
        panel_->setShown(false);
        panel_->hide();
    }
}

void IconTile::placePanel() {
    if (!panel_) {
        return;
    }
    QWidget* host = panel_->parentWidget();
    const QPoint tileTopRight = mapTo(host, QPoint(width(), 0));
    // The card shares the tile's top edge, or its bottom edge when opening upwards. With a host
    // 800 high, a tile at y = 100 leaves 800 - 8 - 100 = 692 downwards, and one at y = 600 leaves
    // 600 + 44 - 8 = 636 upwards. The limit is set before cardRect() is read, because it can
    // change the card's height.
    panel_->setMaximumCardHeight(anchorBottom_ ? tileTopRight.y() + height() - windowMargin
                                               : host->height() - windowMargin - tileTopRight.y());
    const QRect card = panel_->cardRect();
    const int left = tileTopRight.x() + panelGap;
    const int top = anchorBottom_ ? tileTopRight.y() + height() - card.height() : tileTopRight.y();
    // The card lies inside a larger widget, so its offset is taken off to put the card itself at
    // left, top.
    panel_->move(left - card.left(), top - card.top());
    // The panel follows the tile and stays away while the tile is scrolled out of sight.
    panel_->setVisible(overlayShown_ && !visibleRegion().isEmpty());
}

bool IconTile::eventFilter(QObject* watched, QEvent* event) {
    // Types first: comparing with panel_ casts it, which a panel being destroyed no longer is.
    if (event->type() == QEvent::Leave) {
        if (watched == panel_) {
            exitCheck_.start();
        }
    } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
               watched != panel_ && panel()) {
        // The panel's own moves are left out above, since placePanel() causes them and would be
        // called again from here.
        placePanel();
    }
    return QWidget::eventFilter(watched, event);
}

void IconTile::exitUnlessHovered() {
    if (!underMouse() && !(panel() != nullptr && panel_->underMouse())) {
        onExit();
    }
}

void IconTile::enterEvent(QEnterEvent* event) {
    // An event that names no device counts as a mouse.
    if (event->pointingDevice() == nullptr ||
        event->pointingDevice()->type() != QInputDevice::DeviceType::TouchScreen) {
        onEnter();
    }
    QWidget::enterEvent(event);
}

void IconTile::leaveEvent(QEvent* event) {
    exitCheck_.start();
    QWidget::leaveEvent(event);
}

void IconTile::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (showsFocusRing(*this)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(palette.surfaceMuted));
        painter.drawRoundedRect(QRectF(rect()), RailButton::cornerRadius, RailButton::cornerRadius);
    }

    // The row is 27 + 2 + 13 = 42 wide, which leaves 1 pixel on each side of the 44 pixel tile.
    // The icons stack to 7 + 2 + 10 = 19 and start at y = 12.5, centred like the glyph.
    const double iconsWidth = SignalPainter::size.width();
    const double iconsHeight =
        BatteryPainter::size.height() + RailStatusIcons::gap + SignalPainter::size.height();
    const double rowWidth = glyphBox + iconsGap + iconsWidth;
    const double left = (width() - rowWidth) / 2;
    const QRectF box(left, (height() - glyphBox) / 2, glyphBox, glyphBox);

    const QRectF glyph(box.center() - QPointF(glyphSize / 2, glyphSize / 2),
                       QSizeF(glyphSize, glyphSize));
    MeterGlyph::paint(painter, glyph, shownKind(*sensor_),
                      QColor::fromRgba(sensorColor(shownKind(*sensor_), palette)));

    const QRectF dot(box.right() - statusDot, box.top(), statusDot, statusDot);
    // The outline in the surface colour sets the dot apart from the glyph beneath it. Half of it
    // falls inside the ellipse, so the coloured part is 6 - 1.1 = 4.9 wide.
    painter.setPen(QPen(QColor::fromRgba(palette.surface), statusRing));
    painter.setBrush(QColor::fromRgba(tileStatus(*sensor_, palette).color));
    painter.drawEllipse(dot);

    const std::optional<int> battery = sensor_->info().batteryPercent
                                           ? std::optional<int>(*sensor_->info().batteryPercent)
                                           : std::nullopt;
    const std::optional<int>& rssi = sensor_->sensor().rssi;
    painter.save();
    painter.translate(box.right() + iconsGap, (height() - iconsHeight) / 2);
    BatteryPainter(battery, RailStatusIcons::batteryColor(battery, palette))
        .paint(painter, BatteryPainter::size);
    painter.translate(0, BatteryPainter::size.height() + RailStatusIcons::gap);
    const int bars = RailStatusIcons::signalBars(rssi);
    SignalPainter(bars, RailStatusIcons::signalColor(bars, palette))
        .paint(painter, SignalPainter::size);
    painter.restore();
}

}  // namespace quorvel
