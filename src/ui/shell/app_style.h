#pragma once

#include <QProxyStyle>

namespace quorvel {

// The application's widget style: Fusion, which draws from the palette on every platform, with
// the application's timings.
class AppStyle final : public QProxyStyle {
public:
    static constexpr int toolTipDelayMs = 350;

    AppStyle();

    // Menus and tooltips get a transparent window, so that their rounded corners show.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace quorvel
