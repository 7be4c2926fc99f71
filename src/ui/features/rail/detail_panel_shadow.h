#pragma once

#include <QPointer>
#include <QWidget>

namespace quorvel {

class SensorDetailPanel;

// The soft shadow under a sensor's detail panel (the text colour at 10 %, 10 down, blur 24). It
// reaches beyond the panel, where the pointer belongs to what lies beneath, so it is a sibling
// drawn below the panel that takes no input; it follows the panel's card and its fade.
class DetailPanelShadow final : public QWidget {
public:
    static constexpr double opacity = 0.10;
    static constexpr double offsetY = 10;
    static constexpr double blurRadius = 24;
    // Room around the card for the shadow.
    static constexpr QMargins margins{24, 14, 24, 34};

    // Lives in the panel's parent; the panel deletes it.
    explicit DetailPanelShadow(SensorDetailPanel& panel);

    // Takes the panel's place, visibility and stacking again.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<SensorDetailPanel> panel_;
};

}  // namespace quorvel
