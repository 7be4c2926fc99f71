#pragma once

#include <QAbstractButton>

namespace quorvel {

// Lies over the top or bottom edge of the rail's sensor list while tiles are cut off there: the
// tiles fade into the rail towards the edge, under a small round button with a chevron pointing
// at what is hidden.
// A click scrolls the list one tile that way. Pointer users have it; the keyboard reaches each
// tile itself.
class RailScrollCue final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int height = 22;
    static constexpr double chevronSize = 16;

    // `edge` is Qt::TopEdge or Qt::BottomEdge; `parent` is the rail.
    RailScrollCue(Qt::Edge edge, QWidget* parent);

    [[nodiscard]] Qt::Edge edge() const { return edge_; }

    [[nodiscard]] QSize sizeHint() const override { return {0, height}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void retranslate();

    Qt::Edge edge_;
};

}  // namespace quorvel
