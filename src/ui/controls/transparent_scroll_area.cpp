/*
 * Builds a frameless scroll area and clears, through one style sheet, its own background and that
 * of the content, which sits inside the viewport.
 */
#include "ui/controls/transparent_scroll_area.h"

namespace quorvel {

TransparentScrollArea::TransparentScrollArea(const QString& objectName, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setStyleSheet(QStringLiteral("QScrollArea#%1, QScrollArea#%1 > QWidget > QWidget "
                                 "{ background: transparent; }")
                      .arg(objectName));
}

}  // namespace quorvel
