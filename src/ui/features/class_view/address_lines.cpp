/*
 * Cuts the address into pieces that end at a separator and packs as many as fit into each line,
 * measuring every candidate with the font.
 */
#include "ui/features/class_view/address_lines.h"

#include <QStringList>

namespace quorvel {

QString addressLines(const QString& address, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    qsizetype pieceStart = 0;
    for (qsizetype index = 0; index < address.size(); ++index) {
        const QChar character = address[index];
        const bool last = index + 1 == address.size();
        // "://" stays whole.
        const bool separator = (character == u'/' || character == u':' || character == u'.') &&
                               (last || address[index + 1] != u'/');
        const bool pieceEnds = separator || last;
        if (!pieceEnds) {
            continue;
        }
        const QString piece = address.mid(pieceStart, index + 1 - pieceStart);
        pieceStart = index + 1;
        // An empty line takes any piece, so a too wide one leaves no blank line before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += piece;
    }
    if (!line.isEmpty()) {
        lines.push_back(line);
    }
    return lines.join(u'\n');
}

}  // namespace quorvel
