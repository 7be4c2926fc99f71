#pragma once

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <chrono>
#include <functional>

class QVariantAnimation;

namespace quorvel {

class PointerGesture;
class ResizeHandle;

// Holds one sensor's card on the canvas: the card fills it, the resize grip sits in its
// bottom-right corner. It turns a press on the card that moves beyond the drag distance into a
// drag gesture (the press on the card's own control is withdrawn, so it does not act as a tap)
// that ends with the release wherever it lands, moves to new rectangles with the settle
// animation, and is drawn slightly lifted while dragged. A press in a window the card opened (its
// menu) is that window's own.
class CanvasSlot final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds settleDuration{170};
    static constexpr double liftedScale = 1.012;

    struct Callbacks {
        std::function<void()> onDragStart;
        std::function<void(QPointF movement)> onDragUpdate;
        std::function<void()> onDragEnd;
        std::function<void()> onDragCancel;
        std::function<void()> onResizeStart;
        std::function<void(QPointF movement)> onResizeUpdate;
        std::function<void()> onResizeEnd;
    };

    CanvasSlot(Callbacks callbacks, QWidget* parent);

    void setCard(QWidget* card);
    [[nodiscard]] QWidget* card() const { return card_; }
    [[nodiscard]] ResizeHandle& grip() const { return *grip_; }

    // Moves to `target`: at once when `animated` is false, else over the settle animation from
    // where it is now. A target already headed for keeps its running animation.
    void moveTo(const QRect& target, bool animated);
    [[nodiscard]] QRect target() const { return target_; }
    [[nodiscard]] QVariantAnimation& animation() const { return *animation_; }

    // Dragged: drawn scaled about its centre, without the grip, with the closed-hand cursor.
    void setLifted(bool lifted);
    [[nodiscard]] bool lifted() const { return lifted_; }
    [[nodiscard]] bool dragging() const;

    // Ends a gesture in progress: a drag is cancelled, a resize ends where it got to.
    void cancelGestures();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void watchTree(QObject& object);
    void notePress(QWidget& watched, const QEvent& event);
    void withdrawPress();
    void layoutChildren();

    Callbacks callbacks_;
    QPointer<QWidget> card_;
    ResizeHandle* grip_;
    QVariantAnimation* animation_;
    PointerGesture* drag_;
    QRect target_;
    bool lifted_ = false;
    QPointer<QWidget> pressTarget_;
};

}  // namespace quorvel
