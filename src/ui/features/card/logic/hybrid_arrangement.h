#pragma once

namespace quorvel {

// Where the dial and the readout of a hybrid body go: stacked when the body is large enough,
// otherwise side by side.
struct HybridArrangement {
    struct Slot {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;

        bool operator==(const Slot&) const = default;
    };

    static constexpr double stackFromWidth = 300;
    static constexpr double stackFromHeight = 180;

    bool stacked = false;
    Slot gauge;
    Slot readout;

    [[nodiscard]] static HybridArrangement forArea(double width, double height);
};

}  // namespace quorvel
