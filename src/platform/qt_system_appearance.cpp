/*
 * Reports a dark desktop from Qt's colour scheme, or before Qt 6.5 from a window colour in the
 * darker half of the 0 to 255 lightness range.
 */
#include "platform/qt_system_appearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>
#include <QtGlobal>

namespace quorvel {

QtSystemAppearance::QtSystemAppearance()
    : darkAtStart_(QGuiApplication::palette().color(QPalette::Window).lightness() < 128) {}

bool QtSystemAppearance::prefersDark() const {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    return darkAtStart_;
#endif
}

}  // namespace quorvel
