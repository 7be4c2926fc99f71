// Renders the application icon from the logo: one PNG per hicolor size for Linux and the window,
// and a Windows .ico holding the sizes Explorer and the taskbar pick from.
//
//   quorvel_render_icons <logo.svg> <output folder>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Matches the sizes in appIcon(), which looks for the same hicolor/NxN/apps/quorvel.png paths
// among the resources; change both lists together.
constexpr std::array hicolorSizes{16, 22, 24, 32, 48, 64, 128, 256};
constexpr std::array icoSizes{16, 24, 32, 48, 64, 128, 256};

QByteArray renderPng(QSvgRenderer& logo, int size) {
    // Painting blends in premultiplied alpha; the fill is needed because a new QImage has
    // uninitialised pixels, which would show around the logo.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    logo.render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // PNG stores straight alpha, hence the conversion, and the painter has ended by now so that
    // the image is complete.
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return png;
}

// Swaps the value where the host needs it, then copies its memory, so 32 is appended as the bytes
// 20 00 on any machine.
void appendLittleEndian16(QByteArray& bytes, quint16 value) {
    const quint16 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void appendLittleEndian32(QByteArray& bytes, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An icon directory whose images are PNG streams, which Windows reads for every size.
QByteArray icoFile(const std::vector<std::pair<int, QByteArray>>& images) {
    constexpr quint32 headerSize = 6;
    constexpr quint32 entrySize = 16;
    QByteArray ico;
    // The six header bytes: a reserved zero, type 1 for an icon, and the number of images.
    appendLittleEndian16(ico, 0);
    appendLittleEndian16(ico, 1);
    appendLittleEndian16(ico, static_cast<quint16>(images.size()));
    // Image data starts after the header and all entries: seven images give 6 + 16 * 7 = 118. Each
    // entry then moves the offset on by its own PNG's length.
    auto offset = static_cast<quint32>(headerSize + entrySize * images.size());
    for (const auto& [size, png] : images) {
        // 256 is written as 0: the field is one byte.
        ico.append(static_cast<char>(size % 256));
        ico.append(static_cast<char>(size % 256));
        // No palette colours, then a reserved byte; both fields are zero.
        ico.append('\0');
        ico.append('\0');
        // One colour plane and 32 bits per pixel, matching the ARGB images.
        appendLittleEndian16(ico, 1);
        appendLittleEndian16(ico, 32);
        appendLittleEndian32(ico, static_cast<quint32>(png.size()));
        appendLittleEndian32(ico, offset);
        offset += static_cast<quint32>(png.size());
    }
    // The data must follow in the same order as the entries, since their offsets were summed in
    // that order.
    for (const auto& image : images) {
        ico.append(image.second);
    }
    return ico;
}

// Replaces an existing file; a write that takes fewer bytes than given counts as a failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "quorvel_render_icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

// Exits with 2 for wrong usage and 1 for an unreadable logo or a failed write, stopping at the
// first failure; files already written stay.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: quorvel_render_icons <logo.svg> <output folder>\n", stderr);
        return 2;
    }
    QSvgRenderer logo(QString::fromLocal8Bit(argv[1]));
    if (!logo.isValid()) {
        std::fprintf(stderr, "quorvel_render_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));

    for (const int size : hicolorSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!output.mkpath(folder) ||
            !writeFile(output.filePath(folder + QStringLiteral("/quorvel.png")),
                       renderPng(logo, size))) {
            return 1;
        }
    }

    std::vector<std::pair<int, QByteArray>> images;
    for (const int size : icoSizes) {
        images.emplace_back(size, renderPng(logo, size));
    }
    // The output folder exists by now: mkpath() created it along with the size folders.
    return writeFile(output.filePath(QStringLiteral("quorvel.ico")), icoFile(images)) ? 0 : 1;
}
