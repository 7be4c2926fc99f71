#pragma once

#include <QProxyStyle>

namespace quorvel {

// The application's widget style: Fusion, which draws from the palette on every platform, with
// the application's timings.
class AppStyle final : public QProxyStyle {
public:
    static constexpr int toolTipDelayMs = 350;

    AppStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace quorvel
