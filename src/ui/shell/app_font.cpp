/*
 * Builds fonts for text styles from a single family. The family is chosen on the first call and
 * kept, so a font installed later has no effect until a restart.
 */
#include "ui/shell/app_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace quorvel {

QString appFontFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        // The order is the preference: with both installed, the first wins.
        for (const QString& candidate :
             {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC")}) {
            if (installed.contains(candidate)) {
                return candidate;
            }
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont textFont(TextStyleRole role) {
    const AppTextStyle& style = appTextStyle(role);
    QFont font(appFontFamily());
    // Qt takes whole pixel sizes only, so a size of 12.5 becomes 13.
    font.setPixelSize(static_cast<int>(std::lround(style.size)));
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

}  // namespace quorvel
