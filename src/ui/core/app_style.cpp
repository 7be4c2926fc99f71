/*
 * Wraps Qt's Fusion style and answers a single hint itself, the 350 ms delay before a tooltip
 * appears; all other hints go to the base style.
 */
#include "ui/core/app_style.h"

#include <QStyleFactory>

namespace quorvel {

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return toolTipDelayMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace quorvel
