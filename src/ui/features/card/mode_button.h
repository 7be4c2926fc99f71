#pragma once

#include <QVariantAnimation>
#include <chrono>

#include "ui/controls/option_button.h"
#include "ui/features/card/logic/display_mode.h"

namespace quorvel {

class PressableScale;

// One button of the full mode switch: a 44 × 44 target with the mode's glyph in a 30 × 30
// rounded square that is filled and lifted by a small shadow while selected. Its label is its
// tooltip and its accessible name.
class ModeButton final : public OptionButton {
    Q_OBJECT

public:
    static constexpr int targetSize = 44;
    static constexpr int squareSize = 30;
    static constexpr double glyphSize = 17;
    static constexpr std::chrono::milliseconds selectDuration{150};

    // `parent` must be inside the application's window tree.
    ModeButton(DisplayMode mode, QWidget& parent);

    [[nodiscard]] DisplayMode mode() const { return mode_; }
    [[nodiscard]] bool selected() const { return isChecked(); }
    void setSelected(bool selected);
    void setLabel(const QString& label);

    // How far the fill and shadow have come towards selected, 0 to 1.
    [[nodiscard]] double selection() const { return selection_; }

    [[nodiscard]] QSize sizeHint() const override { return {targetSize, targetSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showSelection(double selection);

    DisplayMode mode_;
    double selection_ = 0;
    QVariantAnimation animation_;
    PressableScale* feedback_;
};

}  // namespace quorvel
