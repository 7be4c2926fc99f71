#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>

#include "host/window_size_service.h"

namespace quorvel {

class RecordDock;
class SensorCanvas;
class TransparentScrollArea;
class SensorRail;

// The application's only page: the rail on the left and, on the right, the sensors' cards with
// the record dock below them, or the empty state while no sensor is connected. It keeps the
// window's minimum size in step with what the cards need, and scrolls the cards when the window
// may not be that large.
class DashboardPage : public QWidget {
    Q_OBJECT

public:
    // Below this width the rail narrows.
    static constexpr int compactBelow = 900;
    static constexpr LogicalSize emptyMinimum{480, 408};
    // Room for the record dock below the cards.
    static constexpr double dockAllowance = 72;

    // The smallest window for `sensorCount` sensors with the rail as wide as `compact` makes it.
    [[nodiscard]] static LogicalSize minimumFor(std::size_t sensorCount, bool compact);

    // `parent` belongs to the application's window tree.
    explicit DashboardPage(QWidget* parent);

    void resetLayout();
    void remove(const std::string& sensorId);
    void toggleLanguage();
    void toggleFullscreen();
    void openAddMenu();
    // With the class view's button.
    void openSettings();
    // Tells the window about a new minimum size; a size equal to the last one costs nothing.
    void reportMinimum(LogicalSize size);

    [[nodiscard]] int resetCount() const { return resetCount_; }
    // Changes after every reset and every switch into or out of fullscreen, so that the cards
    // return to their automatic layout.
    [[nodiscard]] int resetEpoch() const;
    [[nodiscard]] bool isCompact() const { return compact_; }
    [[nodiscard]] const std::optional<LogicalSize>& lastMinimum() const { return lastMinimum_; }

    [[nodiscard]] SensorRail& rail() const { return *rail_; }
    // The canvas that places the sensors' cards.
    [[nodiscard]] SensorCanvas& canvas() const { return *canvas_; }
    // Scrolls the canvas while the window is smaller than the cards need.
    [[nodiscard]] TransparentScrollArea& canvasArea() const { return *canvasArea_; }
    [[nodiscard]] RecordDock& dock() const { return *dock_; }
    // True while the empty state stands in for the cards and the dock.
    [[nodiscard]] bool showsEmptyState() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void relayout();

    int resetCount_ = 0;
    bool compact_ = false;
    std::optional<LogicalSize> lastMinimum_;
    SensorRail* rail_;
    QWidget* board_;
    TransparentScrollArea* canvasArea_;
    SensorCanvas* canvas_;
    RecordDock* dock_;
    QWidget* empty_;
};

}  // namespace quorvel
