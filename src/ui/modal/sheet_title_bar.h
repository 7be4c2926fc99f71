#pragma once

#include <QWidget>

#include "ui/controls/live_label.h"

namespace quorvel {

class IconButton;

// The top row of a sheet: its title (with an optional muted line under it) and a close button
// that closes the layer holding the sheet.
class SheetTitleBar final : public QWidget {
public:
    SheetTitleBar(LiveLabel::Text title, QWidget* parent, LiveLabel::Text subtitle = {});

    [[nodiscard]] LiveLabel& title() const { return *title_; }
    // Null without a subtitle.
    [[nodiscard]] LiveLabel* subtitle() const { return subtitle_; }
    [[nodiscard]] IconButton& closeButton() const { return *close_; }

private:
    LiveLabel* title_;
    LiveLabel* subtitle_ = nullptr;
    IconButton* close_;
};

}  // namespace quorvel
