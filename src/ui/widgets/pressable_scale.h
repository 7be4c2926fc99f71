#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>

class QVariantAnimation;
class QWidget;

namespace quorvel {

class PressableEffect;

// Press and hover feedback for a button: it shrinks slightly while pressed and may fade while a
// mouse hovers it, with the click cursor. Under reduced motion (asked of the child's window tree)
// it shows none. The widget keeps its own click handling; the feedback
// only watches its events and changes how it is drawn.
class PressableScale : public QObject {
    Q_OBJECT

public:
    static constexpr double pressedScale = 0.97;
    static constexpr std::chrono::milliseconds pressDuration{120};
    static constexpr std::chrono::milliseconds releaseDuration{190};
    static constexpr std::chrono::milliseconds hoverDuration{120};
    static constexpr std::chrono::milliseconds unhoverDuration{180};

    struct Options {
        bool enabled = true;
        double hoverOpacity = 1.0;
    };

    // Attaches to `child` and lives as long as it does.
    PressableScale(QWidget& child, Options options);
    explicit PressableScale(QWidget& child) : PressableScale(child, Options{}) {}

    void setEnabled(bool enabled);

    [[nodiscard]] bool interactive() const;
    [[nodiscard]] bool pressed() const { return pressed_; }
    [[nodiscard]] bool hovered() const { return hovered_; }
    [[nodiscard]] bool shownPressed() const { return interactive() && pressed_; }
    [[nodiscard]] bool shownHovered() const { return interactive() && hovered_; }

    // The values the child is drawn with right now, part way through an animation.
    [[nodiscard]] double currentScale() const;
    [[nodiscard]] double currentOpacity() const;
    // Where the animations are heading.
    [[nodiscard]] double targetScale() const { return shownPressed() ? pressedScale : 1.0; }
    [[nodiscard]] double targetOpacity() const {
        return shownHovered() ? options_.hoverOpacity : 1.0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPressed(bool pressed);
    void setHovered(bool hovered);
    void refresh();
    void animate(QVariantAnimation& animation, double target, std::chrono::milliseconds duration);

    QPointer<QWidget> child_;
    Options options_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool touching_ = false;
    PressableEffect* effect_;
    QVariantAnimation* scaleAnimation_;
    QVariantAnimation* opacityAnimation_;
};

}  // namespace quorvel
