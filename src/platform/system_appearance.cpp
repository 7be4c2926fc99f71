/*
 * Answers from Qt's current colour scheme, or before Qt 6.5 from a palette reading that the first
 * call makes and later calls reuse.
 */
#include "platform/system_appearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>
#include <QtGlobal>

namespace quorvel {

bool systemPrefersDarkAppearance() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    static const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return dark;
#endif
}

}  // namespace quorvel
