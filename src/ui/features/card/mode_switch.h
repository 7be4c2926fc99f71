#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "ui/features/card/logic/display_mode.h"

class QAbstractButton;

namespace quorvel {

class CardIconButton;
class ModeButton;

// The display-mode switch of a card header, on a rounded muted background: one button per mode,
// or on compact or narrow cards one button that opens a menu of the modes. Choosing a mode calls
// `onChanged`, also for the mode already shown.
class ModeSwitch final : public QWidget {
    Q_OBJECT

public:
    static constexpr int menuRowHeight = 48;
    static constexpr double menuGlyphSize = 18;

    // `parent` must be inside the application's window tree.
    ModeSwitch(std::function<void(DisplayMode)> onChanged, QWidget& parent);

    [[nodiscard]] DisplayMode mode() const { return mode_; }
    void setMode(DisplayMode mode);
    [[nodiscard]] bool compact() const { return compact_; }
    void setCompact(bool compact);
    // Re-reads the labels in the interface language.
    void retranslate();

    [[nodiscard]] QAbstractButton& menuButton() const;
    [[nodiscard]] ModeButton& button(DisplayMode mode) const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openMenu();
    void arrange();

    std::function<void(DisplayMode)> onChanged_;
    DisplayMode mode_ = DisplayMode::digital;
    bool compact_ = false;
    std::array<ModeButton*, displayModes.size()> buttons_{};
    CardIconButton* menuButton_;
};

}  // namespace quorvel
