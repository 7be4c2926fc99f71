/*
 * Measures and paints the standard Qt controls in the application's theme, on top of the Fusion
 * style. Each call works out a widget's look afresh from its class, its parent and its dynamic
 * properties: variantOf() picks a button variant, and buttonLook() turns variant and state into
 * box and colours. Size, contents rectangle and painting read that same result, which keeps them
 * in agreement. What a method does not handle goes on to QProxyStyle. polish() sets fonts, margins
 * and attributes but no colours, so a new theme needs a repaint and no second polish.
 */
#include "ui/shell/app_style.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

#include "ui/shell/painting.h"

namespace quorvel {
namespace {

using color::ColorRole;

constexpr double hoverOpacity = 0.08;
constexpr double pressedOpacity = 0.10;
constexpr int buttonFontPixels = 14;
constexpr int menuFontPixels = 14;
constexpr int toolTipFontPixels = 12;
constexpr int menuPanelRadius = 14;
constexpr int menuVerticalPadding = 6;
constexpr int menuItemMargin = 6;
constexpr int menuItemRadius = 8;
constexpr QMargins menuItemPadding{16, 8, 16, 8};
constexpr int menuIconGap = 4;
constexpr int scrollBarThickness = 6;
constexpr int scrollThumbMinimum = 32;

// Keys of the dynamic properties in which the setters below leave values on a widget, to be read
// back while measuring and painting. A key that was not set yields an invalid QVariant, and the
// readers then use the defaults above, or 0.
const char* const paddingProperty = "quorvelPadding";
const char* const radiusProperty = "quorvelRadius";
const char* const itemHeightProperty = "quorvelItemHeight";
const char* const itemPaddingProperty = "quorvelItemPadding";
const char* const iconIndentProperty = "quorvelIconIndent";
const char* const thumbMinimumProperty = "quorvelThumbMinimum";

// The state layer of a hovered or pressed control: its content colour, faint, over its fill.
std::uint32_t stateLayer(std::uint32_t content, double opacity, std::uint32_t fill) {
    return alphaBlend(withAlpha(content, opacity), fill);
}

// `none` covers whatever the style leaves to Fusion as a button: other widgets, a null widget, and
// tool buttons not marked as icon.
enum class ButtonVariant { none, filled, outlined, text, icon };

// Reads the "variant" property, and the order of the tests matters. "icon" is tested first because
// it applies to push and tool buttons alike; a tool button with another name then drops out as
// `none`. A push button directly inside a QDialogButtonBox is a text button unless it is named
// icon or filled, and a push button without a name elsewhere is outlined.
ButtonVariant variantOf(const QWidget* widget) {
    if (widget == nullptr) {
        return ButtonVariant::none;
    }
    const bool push = qobject_cast<const QPushButton*>(widget) != nullptr;
    const bool tool = qobject_cast<const QToolButton*>(widget) != nullptr;
    if (!push && !tool) {
        return ButtonVariant::none;
    }
    const QByteArray name = widget->property("variant").toByteArray();
    if (name == "icon") {
        return ButtonVariant::icon;
    }
    if (tool) {
        return ButtonVariant::none;
    }
    if (name == "filled") {
        return ButtonVariant::filled;
    }
    if (name == "text" ||
        qobject_cast<const QDialogButtonBox*>(widget->parentWidget()) != nullptr) {
        return ButtonVariant::text;
    }
    return ButtonVariant::outlined;
}

// What a styled button looks like in one state.
struct ButtonLook {
    // The space inside the border; the border's width comes on top of it when sizes are worked
    // out.
    QMargins padding;
    int radius = 0;
    int border = 0;
    // 0 stands for no fill: what lies behind the button stays visible.
    std::uint32_t fill = 0;
    std::uint32_t borderColor = 0;
    std::uint32_t text = 0;
};

// Works in three steps, later ones overriding earlier ones: the variant's box and colours with the
// hover or pressed tint, then the disabled colours, then the padding and radius set on the widget.
// A box given through setButtonBox() therefore holds in every state, while the tint of a disabled
// button is dropped.
ButtonLook buttonLook(const AppTheme& theme, ButtonVariant variant, QStyle::State state,
                      const QWidget* widget) {
    const AppPalette& p = theme.palette();
    const std::uint32_t primary = theme.color(ColorRole::primary);
    const std::uint32_t onPrimary = theme.color(ColorRole::onPrimary);
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    // A checked button counts as pressed, and pressed is tested before hovered below, so a checked
    // button under the pointer keeps the pressed tint.
    const bool pressed = (state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
    const bool hovered = (state & QStyle::State_MouseOver) != 0;
    ButtonLook look;
    switch (variant) {
        // `none` needs a look too, because sizeFromContents() measures a push button without
        // asking for its variant first, for instance when no widget is passed.
        case ButtonVariant::none:
        case ButtonVariant::outlined:
            look = {{18, 14, 18, 14}, 14, 1, p.surface, p.border, p.textPrimary};
            if (pressed) {
                look.fill = stateLayer(p.textPrimary, pressedOpacity, p.surface);
            } else if (hovered) {
                look.fill = stateLayer(p.textPrimary, hoverOpacity, p.surface);
            }
            break;
        case ButtonVariant::filled:
            look = {{20, 14, 20, 14}, 14, 0, primary, 0, onPrimary};
            if (pressed) {
                look.fill = stateLayer(onPrimary, pressedOpacity, primary);
            } else if (hovered) {
                look.fill = stateLayer(onPrimary, hoverOpacity, primary);
            }
            break;
        case ButtonVariant::text:
            look = {{12, 10, 12, 10}, 12, 0, 0, 0, primary};
            // There is no fill to blend with here, so the tint itself stays translucent, unlike
            // the opaque blends of the outlined and filled variants.
            if (pressed) {
                look.fill = withAlpha(primary, pressedOpacity);
            } else if (hovered) {
                look.fill = withAlpha(primary, hoverOpacity);
            }
            break;
        case ButtonVariant::icon:
            look = {{8, 8, 8, 8}, 12, 0, 0, 0, p.textMuted};
            if (pressed || hovered) {
                look.fill = p.surfaceMuted;
            }
            break;
    }
    // Text and icon buttons stay without a fill when disabled; the others get the muted surface
    // and lose their border, which also moves their contents one border width outwards.
    if (!enabled) {
        look.text = p.textMuted;
        look.border = 0;
        look.fill =
            variant == ButtonVariant::text || variant == ButtonVariant::icon ? 0U : p.surfaceMuted;
    }
    if (widget != nullptr) {
        if (const QVariant padding = widget->property(paddingProperty); padding.isValid()) {
            look.padding = padding.value<QMargins>();
        }
        if (const QVariant radius = widget->property(radiusProperty); radius.isValid()) {
            look.radius = radius.toInt();
        }
    }
    return look;
}

// The inverse of the push button sizing in sizeFromContents(). An outlined button with a label of
// 60 x 20 is sized 60 + 36 + 2 = 98 by 20 + 28 + 2 = 50; taking border and padding off again
// leaves 60 x 20 at (19, 15).
QRect contentsOf(const QRect& rect, const ButtonLook& look) {
    const QMargins border(look.border, look.border, look.border, look.border);
    return rect.marginsRemoved(border + look.padding);
}

QMargins menuItemPaddingOf(const QWidget* widget) {
    if (widget != nullptr) {
        if (const QVariant padding = widget->property(itemPaddingProperty); padding.isValid()) {
            return padding.value<QMargins>();
        }
    }
    return menuItemPadding;
}

// A missing property or a null widget gives 0, which the callers can use as it is: no minimum
// height, no indent.
int intProperty(const QWidget* widget, const char* name) {
    return widget != nullptr ? widget->property(name).toInt() : 0;
}

}  // namespace

// QProxyStyle takes ownership of the Fusion style. Qt draws Fusion itself instead of using native
// controls, so what is passed on to it follows the palette on every platform.
AppStyle::AppStyle(const AppTheme& theme)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), theme_(theme) {}

// Setting a property does not tell a layout that the size hint may have changed, hence
// updateGeometry().
void AppStyle::setButtonBox(QWidget& button, QMargins padding, int radius) {
    button.setProperty(paddingProperty, QVariant::fromValue(padding));
    button.setProperty(radiusProperty, radius);
    button.updateGeometry();
}

// The minimum height applies to the whole item, padding included. The icon indent counts from the
// item's left edge, not from the inset highlight box. Nothing is laid out again here, so the
// values should be in place before the menu is measured.
void AppStyle::setMenuItemBox(QMenu& menu, int minimumHeight, QMargins padding, int iconIndent) {
    menu.setProperty(itemHeightProperty, minimumHeight);
    menu.setProperty(itemPaddingProperty, QVariant::fromValue(padding));
    menu.setProperty(iconIndentProperty, iconIndent);
}

// The value is a wish: subControlRect() cuts it down to the length of the bar when the bar is
// shorter.
void AppStyle::setScrollThumbMinimum(QScrollBar& bar, int pixels) {
    bar.setProperty(thumbMinimumProperty, pixels);
}

void AppStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    const auto pixelFont = [widget](int pixels, bool bold) {
        // Starts from the widget's current font, so that the family and other traits stay and only
        // size and, for buttons, weight change.
        QFont font = widget->font();
        font.setPixelSize(pixels);
        if (bold) {
            font.setWeight(QFont::DemiBold);
        }
        widget->setFont(font);
    };
    if (variantOf(widget) != ButtonVariant::none || qobject_cast<QPushButton*>(widget) != nullptr) {
        pixelFont(buttonFontPixels, true);
        // Makes Qt repaint the widget when the pointer enters or leaves; without it the hover tint
        // could appear late or stay behind.
        widget->setAttribute(Qt::WA_Hover);
    } else if (qobject_cast<QMenu*>(widget) != nullptr) {
        pixelFont(menuFontPixels, false);
        // The panel has rounded corners, and an opaque window would show its square corners around
        // them.
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setAttribute(Qt::WA_Hover);
    } else if (widget->inherits("QTipLabel")) {
        pixelFont(toolTipFontPixels, false);
        widget->setAttribute(Qt::WA_TranslucentBackground);
        // With the label's own margin of one pixel: 13 above and below, 17 beside, as tooltips
        // have always been.
        widget->setContentsMargins(16, 12, 16, 12);
    }
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return toolTipDelayMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                          const QWidget* widget) const {
    switch (metric) {
        // Styled buttons show a press through their fill alone; the label must not move as well.
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
            if (variantOf(widget) != ButtonVariant::none) {
                return 0;
            }
            break;
        // Room for the one pixel border that PE_PanelMenu paints.
        case PM_MenuPanelWidth:
            return 1;
        case PM_MenuHMargin:
            return 0;
        case PM_MenuVMargin:
            return menuVerticalPadding;
        // The tooltip's spacing comes from the contents margins set in polish(), so no frame is
        // added to it.
        case PM_ToolTipLabelFrameWidth:
            return 0;
        case PM_ScrollBarExtent:
            return scrollBarThickness;
        // The default only: a minimum set on a single bar is read in subControlRect().
        case PM_ScrollBarSliderMin:
            return scrollThumbMinimum;
        default:
            break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                 const QWidget* widget) const {
    // The size passed in is the label's, and Fusion is not asked, so its own minimum button sizes
    // do not apply.
    if (type == CT_PushButton && option != nullptr) {
        const ButtonLook look = buttonLook(theme_, variantOf(widget), option->state, widget);
        const int border = 2 * look.border;
        return size + QSize(look.padding.left() + look.padding.right() + border,
                            look.padding.top() + look.padding.bottom() + border);
    }
    if (type == CT_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            // Nine pixels: four above the line, the line itself, four below. drawControl() relies
            // on this when it paints the line at y + 4.
            if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                return {size.width(), 9};
            }
            // With the default padding, a text of 100 x 18 becomes 100 + 32 + 12 = 144 wide and 18
            // + 16 = 34 high. An icon column of 20 adds 20 + 4, giving 168. drawControl() takes
            // the same margins and padding off again, so both must change together.
            const QMargins padding = menuItemPaddingOf(widget);
            int width = size.width() + padding.left() + padding.right() + 2 * menuItemMargin;
            if (item->maxIconWidth > 0 && !item->icon.isNull()) {
                // The icons' column and a gap after the text.
                width += item->maxIconWidth + menuIconGap;
            }
            const int height = std::max(size.height() + padding.top() + padding.bottom(),
                                        intProperty(widget, itemHeightProperty));
            return {width, height};
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect AppStyle::subElementRect(SubElement element, const QStyleOption* option,
                               const QWidget* widget) const {
    if (element == SE_PushButtonContents && option != nullptr &&
        variantOf(widget) != ButtonVariant::none) {
        return contentsOf(option->rect,
                          buttonLook(theme_, variantOf(widget), option->state, widget));
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                               SubControl subControl, const QWidget* widget) const {
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            // No arrows: the groove is the whole bar, the thumb as long as the page is.
            const bool horizontal = bar->orientation == Qt::Horizontal;
            const int length = horizontal ? bar->rect.width() : bar->rect.height();
            const int range = bar->maximum - bar->minimum;
            int thumb = length;
            const QVariant minimum =
                widget != nullptr ? widget->property(thumbMinimumProperty) : QVariant();
            const int shortest = minimum.isValid() ? minimum.toInt() : scrollThumbMinimum;
            // The thumb's share of the bar is the page's share of the whole content. For a bar of
            // 200, a range of 300 and a page of 100 it is 100 * 200 / 400 = 50; with a range of
            // 9900 it would be 2 and is raised to 32. Without a range the thumb fills the bar. The
            // product is taken in 64 bits because page step times length can exceed an int.
            if (range > 0) {
                thumb = static_cast<int>(static_cast<qint64>(bar->pageStep) * length /
                                         (range + bar->pageStep));
                // The inner min keeps the lower bound from passing the upper one, for which
                // std::clamp is undefined: a bar of 20 gets a thumb of 20, not 32.
                thumb = std::clamp(thumb, std::min(shortest, length), length);
            }
            // The thumb travels over what it leaves free. In the example of 200 and 50, a slider
            // position of 150 out of 300 gives a start of 75.
            const int start = sliderPositionFromValue(
                bar->minimum, bar->maximum, bar->sliderPosition, length - thumb, bar->upsideDown);
            QRect rect;
            // The two page areas and the thumb together fill the groove without gap or overlap: 0
            // to 75, 75 to 125 and 125 to 200 in that example. Other parts, such as the arrows,
            // keep an empty rectangle and so cannot be hit.
            switch (subControl) {
                case SC_ScrollBarSlider:
                    rect = horizontal ? QRect(start, 0, thumb, bar->rect.height())
                                      : QRect(0, start, bar->rect.width(), thumb);
                    break;
                case SC_ScrollBarGroove:
                    rect = QRect(QPoint(0, 0), bar->rect.size());
                    break;
                case SC_ScrollBarSubPage:
                    rect = horizontal ? QRect(0, 0, start, bar->rect.height())
                                      : QRect(0, 0, bar->rect.width(), start);
                    break;
                case SC_ScrollBarAddPage:
                    rect = horizontal
                               ? QRect(start + thumb, 0, length - start - thumb, bar->rect.height())
                               : QRect(0, start + thumb, bar->rect.width(), length - start - thumb);
                    break;
                default:
                    break;
            }
            // The rectangles above start at zero; here they move to the bar's own position and are
            // mirrored for right-to-left layouts.
            return visualRect(bar->direction, bar->rect, rect.translated(bar->rect.topLeft()));
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    const AppPalette& p = theme_.palette();
    switch (element) {
        case PE_PanelMenu:
            paintBox(*painter, option->rect, menuPanelRadius, qColor(p.surface), 1,
                     qColor(p.border));
            return;
        // The menu's border is already part of its panel, and the corner between two scroll bars
        // stays unpainted.
        case PE_FrameMenu:
        case PE_PanelScrollAreaCorner:
            return;
        // Tooltips are inverted: the theme's text colour is their fill.
        case PE_PanelTipLabel:
            paintBox(*painter, option->rect, 8, qColor(p.textPrimary), 0, QColor());
            return;
        case PE_FrameFocusRect:
            if (variantOf(widget) != ButtonVariant::none) {
                return;
            }
            break;
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    const ButtonVariant variant = variantOf(widget);
    // Goes back into this method with the bevel and label elements, which the branches below
    // handle. The label's rectangle comes from subElementRect(), the same one that Qt is given
    // when it asks for the contents.
    if (element == CE_PushButton && variant != ButtonVariant::none) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // The bevel, then the label inside border and padding; the focus ring is the
            // button's own to draw.
            drawControl(CE_PushButtonBevel, button, painter, widget);
            QStyleOptionButton label(*button);
            label.rect = subElementRect(SE_PushButtonContents, button, widget);
            drawControl(CE_PushButtonLabel, &label, painter, widget);
            return;
        }
    }
    if (element == CE_PushButtonBevel && variant != ButtonVariant::none) {
        const ButtonLook look = buttonLook(theme_, variant, option->state, widget);
        paintBox(*painter, option->rect, look.radius, qColor(look.fill), look.border,
                 qColor(look.borderColor));
        return;
    }
    if (element == CE_PushButtonLabel && variant != ButtonVariant::none) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton label(*button);
            // The option is const, so a copy carries the colour; the base style draws the label in
            // ButtonText. setColor() without a group sets all colour groups, so the disabled
            // look's text colour takes effect as well.
            label.palette.setColor(QPalette::ButtonText,
                                   qColor(buttonLook(theme_, variant, option->state, widget).text));
            // Nothing of the label strays into the padding, even on a button too small for it.
            painter->save();
            painter->setClipRect(label.rect, Qt::IntersectClip);
            QProxyStyle::drawControl(element, &label, painter, widget);
            painter->restore();
            return;
        }
    }
    if (element == CE_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const AppPalette& p = theme_.palette();
            if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                painter->fillRect(QRect(item->rect.x(), item->rect.y() + 4, item->rect.width(), 1),
                                  qColor(p.border));
                return;
            }
            const bool enabled = (item->state & State_Enabled) != 0;
            const QRect box = item->rect.adjusted(menuItemMargin, 0, -menuItemMargin, 0);
            // A disabled item can be selected with the keyboard or the pointer, but gets no
            // highlight.
            if ((item->state & State_Selected) != 0 && enabled) {
                paintBox(*painter, box, menuItemRadius, qColor(p.surfaceMuted), 0, QColor());
            }
            // In an item 144 wide with default padding, the box is 132 wide and the text starts at
            // 6 + 16 = 22 with 100 left for it, just what sizeFromContents() allowed.
            QRect text = box.marginsRemoved(menuItemPaddingOf(widget));
            if (item->maxIconWidth > 0 && !item->icon.isNull()) {
                // The icon in from the item's own edge, drawn at the small icon size in the
                // middle of where its own size would sit; the text after the icons' column.
                const QSize own =
                    item->icon.actualSize(QSize(item->maxIconWidth, item->maxIconWidth));
                // The + 1 makes up for QRect::center() rounding down at even heights. For a text
                // area from 8 to 25 the centre is 16; an icon 20 high then starts at 16 - 10 + 1 =
                // 7, and the centre of 7 to 26 is 16 again.
                const QRect cell(QPoint(item->rect.left() + intProperty(widget, iconIndentProperty),
                                        text.center().y() - own.height() / 2 + 1),
                                 own);
                const int small = pixelMetric(PM_SmallIconSize, item, widget);
                QRect icon(QPoint(), item->icon.actualSize(QSize(small, small)));
                icon.moveCenter(cell.center());
                item->icon.paint(painter, icon, Qt::AlignCenter);
                text.setLeft(text.left() + item->maxIconWidth);
            }
            // The same painter may go on to draw other items, so font and pen are put back
            // afterwards.
            painter->save();
            painter->setFont(item->font);
            painter->setPen(qColor(enabled ? p.textPrimary : p.textMuted));
            // Only the part before the tab is drawn; Qt puts a shortcut after it. An ampersand in
            // the text shows as a mnemonic.
            painter->drawText(text,
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic |
                                  Qt::TextDontClip | Qt::TextSingleLine,
                              item->text.section(QLatin1Char('\t'), 0, 0));
            painter->restore();
            return;
        }
    }
    // The menu's panel has already filled this area.
    if (element == CE_MenuEmptyArea) {
        return;
    }
    if (element == CE_ShapedFrame) {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            // Dividers: one pixel in the border colour across the middle.
            const QRect& r = frame->rect;
            // For a frame 3 high the line is at y + 1, for one of 1 or 2 at y. Shapes other than
            // the two lines go on to the base style.
            if (frame->frameShape == QFrame::HLine) {
                painter->fillRect(QRect(r.x(), r.y() + (r.height() - 1) / 2, r.width(), 1),
                                  qColor(theme_.palette().border));
                return;
            }
            if (frame->frameShape == QFrame::VLine) {
                painter->fillRect(QRect(r.x() + (r.width() - 1) / 2, r.y(), 1, r.height()),
                                  qColor(theme_.palette().border));
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
    // Paints the background alone and returns without the base style, so icon and text are not
    // drawn by this call. An auto-raise button at rest gets no background at all.
    if (control == CC_ToolButton && variantOf(widget) == ButtonVariant::icon) {
        const ButtonLook look = buttonLook(theme_, ButtonVariant::icon, option->state, widget);
        if ((option->state & State_AutoRaise) == 0 ||
            (option->state & (State_MouseOver | State_Sunken | State_On)) != 0) {
            paintBox(*painter, option->rect, look.radius, qColor(look.fill), 0, QColor());
        }
        return;
    }
    // The groove stays unpainted. Taking the thumb from subControlRect() keeps the painted thumb
    // where Qt finds it for clicks and drags. Half the thickness, 3, as the radius rounds its ends
    // fully.
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
            paintBox(*painter, thumb, scrollBarThickness / 2,
                     qColor(withAlpha(theme_.palette().textMuted, 0.35)), 0, QColor());
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace quorvel
