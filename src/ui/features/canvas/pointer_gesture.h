#pragma once

#include <QObject>
#include <QPointF>
#include <functional>

namespace quorvel {

// One left-button gesture of a card, from its press to its release, followed wherever the
// pointer's events go. A press arms it; once the pointer travels beyond the drag distance it
// starts, shows `cursor` and takes every move until the release. It watches the whole
// application meanwhile, so that the release ends it also when it reaches another widget or a
// popup that grabbed the mouse, and a move without the button ends it where the release was lost.
class PointerGesture final : public QObject {
public:
    struct Callbacks {
        std::function<void()> onStart;
        std::function<void(QPointF movement)> onMove;
        // Released, or cancelled after it started.
        std::function<void(bool released)> onEnd;
    };

    PointerGesture(Qt::CursorShape cursor, Callbacks callbacks, QObject* parent);
    ~PointerGesture() override;
    PointerGesture(const PointerGesture&) = delete;
    PointerGesture& operator=(const PointerGesture&) = delete;

    // A left-button press at `globalPosition`; ignored while a gesture is under way.
    void press(QPointF globalPosition);
    // Forgets the press; a gesture that started ends, not released.
    void cancel();

    [[nodiscard]] bool armed() const { return armed_; }
    [[nodiscard]] bool started() const { return started_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleMove(QPointF position, Qt::MouseButtons buttons);
    void end(bool released);

    Qt::CursorShape cursor_;
    Callbacks callbacks_;
    bool armed_ = false;
    bool started_ = false;
    // While the owner reacts to the start, the events it sends itself are not the pointer's.
    bool starting_ = false;
    QPointF pressPosition_;
    QPointF lastPosition_;
};

}  // namespace quorvel
