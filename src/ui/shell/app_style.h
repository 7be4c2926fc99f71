#pragma once

#include <QMargins>
#include <QProxyStyle>

#include "ui/logic/app_theme.h"

class QMenu;
class QPainter;
class QScrollBar;

namespace quorvel {

// The application's widget style: Fusion, which draws from the palette on every platform, with
// the application's timings, and the standard controls the screens use drawn in the theme it was
// last given: push buttons, icon tool buttons, menus, tooltips and scroll bars. A theme switch
// hands it the new theme and repaints; nothing is polished again.
//
// Buttons choose their look with the dynamic property "variant": "filled", "outlined" (also the
// look of a button without one), "text" or "icon"; setButtonBox() gives one button other padding
// and corners.
class AppStyle final : public QProxyStyle {
public:
    static constexpr int toolTipDelayMs = 350;

    explicit AppStyle(const AppTheme& theme);

    // The theme the standard controls are drawn in from the next paint on.
    void setTheme(const AppTheme& theme) { theme_ = theme; }
    [[nodiscard]] const AppTheme& theme() const noexcept { return theme_; }

    // Padding (around the text and icon) and corner radius of one push button, instead of its
    // variant's.
    static void setButtonBox(QWidget& button, QMargins padding, int radius);
    // Items of one menu at least `minimumHeight` tall, with this padding around their text and
    // their icons `iconIndent` in from the item's left edge.
    static void setMenuItemBox(QMenu& menu, int minimumHeight, QMargins padding,
                               int iconIndent = 0);

    // A thumb at least `pixels` long on one scroll bar, instead of 32.
    static void setScrollThumbMinimum(QScrollBar& bar, int pixels);

    // Buttons, menus and tooltips get the application's fonts; menus and tooltips a transparent
    // window, so that their rounded corners show.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    AppTheme theme_;
};

}  // namespace quorvel
