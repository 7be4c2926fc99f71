/*
 * Builds one multi-size icon from embedded PNGs; each path repeats the size, as in 16x16 for 16.
 */
#include "runner/app_icon.h"

#include <array>

namespace quorvel {

QIcon appIcon() {
    constexpr std::array sizes{16, 22, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/quorvel.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

}  // namespace quorvel
