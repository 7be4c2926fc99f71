/*
 * Checks that the downloads and documents folders match Qt's own answers when the path has Chinese
 * characters, using a temporary home folder outside Windows.
 */
#include "platform/qt_path_service.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

namespace quorvel {
namespace {

QString toQString(const std::filesystem::path& path) {
    // Going through UTF-16 avoids the narrow encoding of the platform, which could garble the
    // name.
    return QString::fromStdU16String(path.u16string());
}

TEST(QtPathService, FoldersWithNonAsciiNamesArriveIntact) {
#ifndef Q_OS_WIN
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/教室-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    const QByteArray previousHome = qgetenv("HOME");
    // Set before the service is asked, because Qt derives these folders from HOME here. The
    // variable belongs to the whole process, so the old value is kept to be put back at the end.
    qputenv("HOME", home.path().toUtf8());
#endif
    const QtPathService paths;
    const std::optional<std::filesystem::path> downloads = paths.downloadsDirectory();
    const std::filesystem::path documents = paths.documentsDirectory();

    ASSERT_TRUE(downloads.has_value());
    EXPECT_EQ(toQString(*downloads),
              QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    EXPECT_EQ(toQString(documents),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
#ifndef Q_OS_WIN
    EXPECT_TRUE(toQString(documents).startsWith(home.path())) << documents;
    qputenv("HOME", previousHome);
#endif
}

}  // namespace
}  // namespace quorvel
