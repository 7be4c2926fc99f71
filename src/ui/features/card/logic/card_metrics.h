#pragma once

namespace quorvel {

// The spacing and sizes of a sensor card, which depend only on whether the space the canvas
// gives it is compact.
struct CardMetrics {
    static constexpr double compactBelowWidth = 330;
    static constexpr double compactBelowHeight = 250;
    // Four mode buttons take 176 pixels: from this width the name still keeps the 102 pixels it
    // had beside three buttons from 380.
    static constexpr double fullModeSwitchFromWidth = 424;
    static constexpr double cornerRadius = 26;

    bool compact = false;
    double glyphSize = 46;
    double glyphGap = 12;
    double moreIconSize = 20;
    double headerBodyGap = 8;
    double rangeGap = 8;
    double paddingLeft = 22;
    double paddingTop = 18;
    double paddingRight = 14;
    double paddingBottom = 20;

    [[nodiscard]] static bool isCompact(double width, double height) {
        return width < compactBelowWidth || height < compactBelowHeight;
    }
    // The mode switch folds into one menu button on compact or narrow cards.
    [[nodiscard]] static bool usesCompactModeSwitch(double width, double height) {
        return isCompact(width, height) || width < fullModeSwitchFromWidth;
    }

    [[nodiscard]] static CardMetrics forSize(double width, double height);
};

}  // namespace quorvel
