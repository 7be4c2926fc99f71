#pragma once

#include <QVariantAnimation>
#include <chrono>
#include <cstdint>
#include <functional>

#include "ui/controls/option_button.h"
#include "ui/logic/accent_option.h"

namespace quorvel {

// One accent colour of the settings sheet: a round dot in the colour, ringed and checked while
// it is the accent in use. The ring fades in and out; the check mark switches at once.
class AccentDot final : public OptionButton {
public:
    static constexpr int cellSize = 44;
    static constexpr int dotSize = 38;
    static constexpr int ringWidth = 2;
    static constexpr int markSize = 18;
    static constexpr std::chrono::milliseconds ringFade{160};

    AccentDot(const AccentOption& option, QWidget* parent,
              std::function<void(std::uint32_t)> onTap);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return isChecked(); }
    [[nodiscard]] const AccentOption& option() const { return option_; }
    // 0 (no ring) to 1, part way while the ring fades.
    [[nodiscard]] double ringOpacity() const { return ring_; }

    [[nodiscard]] QSize sizeHint() const override { return {cellSize, cellSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    AccentOption option_;
    double ring_ = 0.0;
    QVariantAnimation fade_;
};

// True when a mark drawn on `argb` should be black: the colour is light by the usual estimate of
// its relative luminance.
[[nodiscard]] bool isLightColor(std::uint32_t argb);

}  // namespace quorvel
