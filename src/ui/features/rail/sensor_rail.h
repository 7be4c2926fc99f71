#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "data/sensor_controller.h"
#include "ui/logic/app_palette.h"

class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class BrandMark;
class IconTile;
class RailButton;
class RailScrollCue;
class SensorCountLabel;

// The dashboard's narrow left column: the logo, the sensor count, one tile per sensor and the
// page's commands (guide, appearance, reset layout, fullscreen, language, add sensor). When the
// tiles do not all fit, a cue at each cut edge shows that more follow and scrolls to them; a
// finger scrolls the tiles too, and a tile that takes the keyboard focus scrolls into view.
class SensorRail : public QWidget {
    Q_OBJECT

public:
    // What the buttons do: the rail owns no other feature's screens, the dashboard opens them.
    struct Actions {
        std::function<void()> add;
        std::function<void()> openGuide;
        std::function<void()> openSettings;
        std::function<void()> resetLayout;
        std::function<void()> toggleFullscreen;
        std::function<void()> toggleLanguage;
    };

    static constexpr int compactWidth = 60;
    static constexpr int regularWidth = 64;
    static constexpr int paddingX = 8;
    static constexpr int paddingY = 12;
    static constexpr int tileSpacing = 4;
    static constexpr double surfaceOpacity = 0.62;

    [[nodiscard]] static int widthFor(bool compact) {
        return compact ? compactWidth : regularWidth;
    }
    // The rail's surface as it shows over the page: the surface colour, partly clear, over the
    // page's background.
    [[nodiscard]] static QColor surfaceColor(const AppPalette& palette);

    // `parent` belongs to the application's window tree.
    SensorRail(Actions actions, std::size_t maxSensors, QWidget* parent);

    // One tile per sensor. `countTowardsLimit` also counts the sensors still being connected,
    // which have no tile yet: the count and the add button follow it.
    void setSensors(const std::vector<std::shared_ptr<SensorController>>& sensors,
                    std::size_t countTowardsLimit);
    void setFullscreen(bool fullscreen);
    void setCompact(bool compact);

    [[nodiscard]] std::vector<IconTile*> tiles() const;
    [[nodiscard]] QScrollArea& tileList() const { return *list_; }
    [[nodiscard]] RailScrollCue& topCue() const { return *topCue_; }
    [[nodiscard]] RailScrollCue& bottomCue() const { return *bottomCue_; }
    [[nodiscard]] RailButton& guideButton() const { return *guide_; }
    [[nodiscard]] RailButton& appearanceButton() const { return *appearance_; }
    [[nodiscard]] RailButton& resetButton() const { return *reset_; }
    [[nodiscard]] RailButton& fullscreenButton() const { return *fullscreen_; }
    [[nodiscard]] RailButton& languageButton() const { return *language_; }
    [[nodiscard]] RailButton& addButton() const { return *add_; }
    // "3/8".
    [[nodiscard]] QString countText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void showCues();

    Actions actions_;
    std::size_t maxSensors_;
    std::size_t countTowardsLimit_ = 0;
    bool isFullscreen_ = false;
    BrandMark* brand_;
    SensorCountLabel* count_;
    QScrollArea* list_;
    QVBoxLayout* tileLayout_;
    RailScrollCue* topCue_;
    RailScrollCue* bottomCue_;
    RailButton* guide_;
    RailButton* appearance_;
    RailButton* reset_;
    RailButton* fullscreen_;
    RailButton* language_;
    RailButton* add_;
};

}  // namespace quorvel
