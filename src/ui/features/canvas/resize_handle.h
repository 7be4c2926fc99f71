#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>

namespace quorvel {

class PointerGesture;

// The grip in a card's bottom-right corner: an expand symbol with the diagonal resize cursor.
// Pressing and moving it beyond the drag distance is a resize gesture, reported as a start,
// movements since the last report, and an end (also when the gesture is cancelled), which comes
// with the release wherever it lands.
class ResizeHandle final : public QWidget {
public:
    static constexpr int side = 44;
    static constexpr int inset = 2;
    static constexpr int symbolSize = 13;

    struct Callbacks {
        std::function<void()> onStart;
        std::function<void(QPointF movement)> onUpdate;
        std::function<void()> onEnd;
    };

    ResizeHandle(Callbacks callbacks, QWidget* parent);

    [[nodiscard]] bool resizing() const;
    // Ends a gesture in progress as if the pointer had been released.
    void cancel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void retranslate();

    Callbacks callbacks_;
    PointerGesture* resize_;
};

}  // namespace quorvel
