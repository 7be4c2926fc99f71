#pragma once

namespace quorvel {

// The type sizes of a digital readout for the area it is given. The value grows with the area
// between a floor and 150; the floor wins over the fit, and the drawn row then scales down.
struct DigitalReadoutSize {
    double value = 0;
    double unit = 0;
    double letterSpacing = 0;
    double lineHeight = 0;
    // Between the readout row and the status row.
    double statusGap = 0;
    double statusTextSize = 0;

    [[nodiscard]] static DigitalReadoutSize forArea(double width, double height, bool compact);

    // The factor that fits a row `contentWidth` wide into `availableWidth`: below 1 when it does
    // not fit, never above 1.
    [[nodiscard]] static double fitScale(double contentWidth, double availableWidth);
};

}  // namespace quorvel
