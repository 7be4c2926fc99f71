#include "ui/controls/transparent_scroll_area.h"

namespace quorvel {

TransparentScrollArea::TransparentScrollArea(const QString& objectName, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The viewport and the content widget (which QScrollArea fills) inherit the transparent
    // window colour; every other colour still follows the application palette.
    QPalette clear;
    clear.setBrush(QPalette::Window, Qt::transparent);
    setPalette(clear);
    viewport()->setAutoFillBackground(false);
}

}  // namespace quorvel
