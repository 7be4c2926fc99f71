#pragma once

#include <QWidget>
#include <functional>

#include "ui/controls/live_label.h"

namespace quorvel {

class LiveButton;

// A question with a text button that answers no and a filled button that answers yes. The yes
// button calls back, the no button only when asked to; dismissing changes nothing.
class ConfirmDialog final : public QWidget {
public:
    static constexpr int maxWidth = 400;

    struct Texts {
        LiveLabel::Text title;
        LiveLabel::Text message;
        LiveLabel::Text cancel;
        LiveLabel::Text confirm;
    };

    static ConfirmDialog& open(QWidget& from, Texts texts, std::function<void()> onConfirmed,
                               std::function<void()> onDeclined = {});

    [[nodiscard]] LiveButton& cancelButton() const { return *cancel_; }
    [[nodiscard]] LiveButton& confirmButton() const { return *confirm_; }

private:
    ConfirmDialog(QWidget* parent, Texts texts, std::function<void()> onConfirmed,
                  std::function<void()> onDeclined);

    void answer(bool yes);

    std::function<void()> onConfirmed_;
    std::function<void()> onDeclined_;
    LiveButton* cancel_;
    LiveButton* confirm_;
};

}  // namespace quorvel
