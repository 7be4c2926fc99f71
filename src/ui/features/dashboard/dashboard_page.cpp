/*
 * Lays out the rail beside either the board of cards or the empty state, and keeps them in step
 * with the sensor and fullscreen models. The models drive the page: its actions change a model or
 * the reset counter, and rebuild() then pushes the current state into the rail and the canvas.
 * Every rebuild ends in relayout(), which resizing also calls, to choose the rail's width and
 * report the window's minimum size.
 */
#include "ui/features/dashboard/dashboard_page.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "data/sensor_repository.h"
#include "ui/controls/transparent_scroll_area.h"
#include "ui/features/add_sensor/add_sensor_menu.h"
#include "ui/features/add_sensor/add_sensor_sheet.h"
#include "ui/features/add_sensor/virtual_sensor_sheet.h"
#include "ui/features/add_sensor/wired_sensor_sheet.h"
#include "ui/features/canvas/logic/minimum_canvas_size.h"
#include "ui/features/canvas/sensor_canvas.h"
#include "ui/features/card/sensor_card.h"
#include "ui/features/class_view/class_view_sheet.h"
#include "ui/features/dashboard/empty_dashboard.h"
#include "ui/features/guide/guide_dialog.h"
#include "ui/features/rail/rail_button.h"
#include "ui/features/rail/sensor_rail.h"
#include "ui/features/records/record_dock.h"
#include "ui/features/settings/settings_sheet.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/compact_snack_bar.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {

// With sensors, the canvas's minimum grows by the rail's width and the dock's allowance, and the
// height never falls below that of the empty state. A canvas height of 300 gives 372 and is raised
// to 408; a height of 400 gives 472.
LogicalSize DashboardPage::minimumFor(std::size_t sensorCount, bool compact) {
    if (sensorCount == 0) {
        return emptyMinimum;
    }
    const auto canvas = minimumCanvasSize(static_cast<std::int64_t>(sensorCount));
    return {canvas.width + SensorRail::widthFor(compact),
            std::max(canvas.height + dockAllowance, emptyMinimum.height)};
}

DashboardPage::DashboardPage(QWidget* parent) : QWidget(parent) {
    setObjectName("dashboardPage");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    rail_ = new SensorRail({.add = [this] { openAddMenu(); },
                            .openGuide = [this] { showGuideDialog(*window()); },
                            .openSettings = [this] { openSettings(); },
                            .resetLayout = [this] { resetLayout(); },
                            .toggleFullscreen = [this] { toggleFullscreen(); },
                            .toggleLanguage = [this] { toggleLanguage(); }},
                           SensorRepository::maxSensors, this);
    layout->addWidget(rail_);

    board_ = new QWidget(this);
    auto* column = new QVBoxLayout(board_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A window kept smaller than the cards need (a screen narrower than eight sensors' cards)
    // scrolls them instead of squeezing them.
    canvasArea_ = new TransparentScrollArea(QStringLiteral("dashboardCanvasArea"), board_);
    // The canvas builds its cards through the first callback and reports a removal through the
    // second, by sensor id. The removal goes to the repository and not straight to the canvas, so
    // the cards change when rebuild() passes on the new list.
    canvas_ = new SensorCanvas(
        [](const std::shared_ptr<SensorController>& sensor, std::function<void()> onRemove,
           QWidget* cardParent) -> QWidget* {
            return new SensorCard(sensor, std::move(onRemove), cardParent);
        },
        [this](const std::string& sensorId) { remove(sensorId); }, canvasArea_);
    canvasArea_->setWidget(canvas_);
    column->addWidget(canvasArea_, 1);
    dock_ = new RecordDock(board_);
    auto* dockRow = new QHBoxLayout;
    dockRow->setContentsMargins(14, 0, 14, 12);
    dockRow->addWidget(dock_);
    column->addLayout(dockRow);
    layout->addWidget(board_, 1);

    empty_ = new QWidget(this);
    auto* emptyLayout = new QVBoxLayout(empty_);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->addWidget(new EmptyDashboard(*empty_));
    layout->addWidget(empty_, 1);

    // F11 and Esc as desktop users expect; only while the keyboard is on the page, so that a
    // dialog above it keeps its keys.
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), this);
    toggle->setContext(Qt::WidgetWithChildrenShortcut);
    connect(toggle, &QShortcut::activated, this, &DashboardPage::toggleFullscreen);
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    // Checked first because toggling from a normal window would enter fullscreen, while Esc may
    // only leave it.
    connect(leave, &QShortcut::activated, this, [this] {
        if (readModel<FullscreenController>(*this).isFullscreen()) {
            toggleFullscreen();
        }
    });
    // Lets the page itself take the keyboard focus by click or Tab. Without it the two shortcuts
    // would work only while a child held the focus, since their context is this widget and its
    // children.
    setFocusPolicy(Qt::StrongFocus);

    // Registered after all the children exist, because rebuild() uses the rail, the canvas, the
    // board and the empty state. The direct call at the end fills the page for the first time.
    watchModel<SensorRepository>(*this, [this] { rebuild(); });
    watchModel<FullscreenController>(*this, [this] { rebuild(); });
    watchAppearance(*this);
    rebuild();
}

// The sum of the page's own resets and the fullscreen controller's revision: 2 resets and revision
// 3 give 5, and one more reset gives 6. A change in either one alone therefore changes the number
// the canvas receives.
int DashboardPage::resetEpoch() const {
    return resetCount_ + readModel<FullscreenController>(*this).revision();
}

bool DashboardPage::showsEmptyState() const {
    // Asks for the explicit hidden flag, not for visibility, so the answer also holds before the
    // page itself is on screen.
    return !empty_->isHidden();
}

void DashboardPage::resetLayout() {
    ++resetCount_;
    rebuild();
}

void DashboardPage::remove(const std::string& sensorId) {
    readModel<SensorRepository>(*this).remove(sensorId);
}

void DashboardPage::toggleLanguage() {
    readModel<LocaleController>(*this).toggle();
}

void DashboardPage::toggleFullscreen() {
    // The result is not awaited here; the rail's fullscreen state is refreshed by rebuild() when
    // the controller notifies the page.
    startWithoutWaiting(readModel<FullscreenController>(*this).toggle());
}

void DashboardPage::openSettings() {
    SettingsSheet::open(
        *this, [this] { resetLayout(); }, [this] { ClassViewSheet::open(*this); });
}

void DashboardPage::openAddMenu() {
    QPointer<DashboardPage> page(this);
    AddSensorMenu::open(rail_->addButton(), [page](AddSensorChoice choice) {
        // The menu may outlive the page.
        if (!page) {
            return;
        }
        switch (choice) {
            case AddSensorChoice::bluetooth:
                AddSensorSheet::open(*page);
                break;
            case AddSensorChoice::wired:
                WiredSensorSheet::open(*page);
                break;
            case AddSensorChoice::virtualSensor:
                VirtualSensorSheet::open(*page);
                break;
        }
    });
}

void DashboardPage::reportMinimum(LogicalSize size) {
    if (lastMinimum_ == size) {
        return;
    }
    // Stored before the request goes out, so that a resize arriving meanwhile, which comes back
    // here through relayout(), stops at the comparison above if the size is the same.
    lastMinimum_ = size;
    startWithoutWaiting(readModel<WindowSizeService>(*this).setMinimumSize(size));
}

void DashboardPage::rebuild() {
    const SensorRepository& repository = readModel<SensorRepository>(*this);
    const auto sensors = repository.sensors();
    const FullscreenController& fullscreen = readModel<FullscreenController>(*this);
    rail_->setSensors(sensors, repository.countTowardsLimit());
    rail_->setFullscreen(fullscreen.isFullscreen());
    canvas_->setSensors(sensors);
    canvas_->setResetEpoch(resetEpoch());
    const auto cardsNeed = minimumCanvasSize(static_cast<std::int64_t>(sensors.size()));
    // Rounded up, because cutting off a fraction would make the canvas slightly smaller than the
    // cards need: 640.2 becomes 641.
    canvas_->setMinimumSize(static_cast<int>(std::ceil(cardsNeed.width)),
                            static_cast<int>(std::ceil(cardsNeed.height)));
    const bool empty = sensors.empty();
    // Exactly one of the two is shown. Both have the same stretch in the row, so the visible one
    // takes all the width beside the rail.
    board_->setHidden(empty);
    empty_->setHidden(!empty);
    relayout();
}

void DashboardPage::relayout() {
    // A width of 899 is compact, 900 is not. The rail's width is part of the minimum size, so the
    // mode must be settled before the minimum is computed.
    compact_ = width() < compactBelow;
    rail_->setCompact(compact_);
    reportMinimum(minimumFor(readModel<SensorRepository>(*this).sensors().size(), compact_));
}

void DashboardPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void DashboardPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(appPalette(*this).background));
}

}  // namespace quorvel
