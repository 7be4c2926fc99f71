#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace quorvel {

// Counts the re-styles a widget goes through: a style sheet set on it, on a parent or on the
// application polishes it again, which is far too slow for a theme switch.
class StyleChangeCounter final : public QObject {
public:
    explicit StyleChangeCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::StyleChange) {
            ++count_;
        }
        return false;
    }

    [[nodiscard]] int count() const noexcept { return count_; }

private:
    int count_ = 0;
};

}  // namespace quorvel
