/*
 * Wraps Fusion, changing only the tooltip delay and the window background of menus and tooltips.
 * The proxy style owns the Fusion style it is given.
 */
#include "ui/shell/app_style.h"

#include <QMenu>
#include <QStyleFactory>

namespace quorvel {

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // QTipLabel is a private class of Qt, so it can only be recognised by its class name.
    if (qobject_cast<QMenu*>(widget) != nullptr || widget->inherits("QTipLabel")) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
    }
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return toolTipDelayMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace quorvel
