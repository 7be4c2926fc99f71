#pragma once

#include <QColor>
#include <QCursor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <chrono>
#include <optional>

class QVariantAnimation;
class QWidget;

namespace quorvel {

class PressableEffect;

// Press and hover feedback for a button: it shrinks slightly while pressed and may fade while a
// mouse hovers it, with the click cursor. Under reduced motion (asked of the child's window tree)
// it shows none. The widget keeps its own click handling; the feedback
// only watches its events and changes how it is drawn.
//
// A widget has room for one graphics effect, so a drop shadow the widget already has is taken
// over and drawn under the scaled widget (set it later with setShadow()); any other effect is left
// in place and only the cursor then shows the feedback. A cursor the widget sets itself comes back
// when the pointer leaves.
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

    // A soft shadow under the widget, drawn with the press and hover look; a transparent colour
    // removes it.
    void setShadow(const QColor& color, QPointF offset, double blurRadius);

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
    void showLook();
    void showCursor();

    QPointer<QWidget> child_;
    Options options_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool touching_ = false;
    double scale_ = 1.0;
    double opacity_ = 1.0;
    // Null when the widget keeps an effect of another kind.
    QPointer<PressableEffect> effect_;
    bool showsHandCursor_ = false;
    std::optional<QCursor> ownCursor_;
    QVariantAnimation* scaleAnimation_;
    QVariantAnimation* opacityAnimation_;
};

}  // namespace quorvel
