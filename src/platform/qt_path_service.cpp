#include "platform/qt_path_service.h"

#include <QStandardPaths>
#include <QString>

namespace quorvel {

namespace {

// QString holds UTF-16; the path is built from the platform's own wide or UTF-8 form so that
// non-ASCII folder names survive.
std::filesystem::path toPath(const QString& location) {
#ifdef Q_OS_WIN
    return {location.toStdWString()};
#else
    return {location.toStdString()};
#endif
}

}  // namespace

std::optional<std::filesystem::path> QtPathService::downloadsDirectory() const {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (location.isEmpty()) {
        return std::nullopt;
    }
    return toPath(location);
}

std::filesystem::path QtPathService::documentsDirectory() const {
    return toPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

std::optional<std::filesystem::path> QtPathService::lessonDatabase() const {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty()) {
        return std::nullopt;
    }
    return toPath(location) / "lessons.db";
}

}  // namespace quorvel
