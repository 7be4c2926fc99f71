/*
 * Checks how addressLines() splits an address into lines for a given font and width. The first
 * test runs a table of addresses through rules that hold for whatever font the machine has,
 * because the tight widths are measured with the same metrics. The second pins the exact breaks
 * when one piece is wider than the line.
 */
#include "ui/features/class_view/address_lines.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

namespace quorvel {
namespace {

TEST(AddressLinesTest, LongAddressesBreakAfterTheirSeparatorsWithinTheWidth) {
    QFont font;
    font.setPixelSize(22);
    const QFontMetrics metrics(font);
    const QString host = QStringLiteral("http://127.0.0.1:8427/");
    // A token that starts with a figure: no break after the slash for text layout.
    const QString token = QStringLiteral("1_5RrcNbDkjaKqGmD6vKUQ/");
    const QString ipv6 = QStringLiteral("http://[2001:db8:85a3:8d3:1319:8a2e:370:7348]:8427/");
    struct Case {
        QString address;
        int width;
    };
    const std::vector<Case> cases = {
        {host + token, 10000},
        {host + token, metrics.horizontalAdvance(host + token) - 1},
        {ipv6 + token, metrics.horizontalAdvance(token)},
        {QString(), 100},
    };
    for (const Case& test : cases) {
        const QString broken = addressLines(test.address, metrics, test.width);
        EXPECT_EQ(QString(broken).remove(u'\n'), test.address) << test.address.toStdString();
        const QStringList lines = broken.split(u'\n');
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), test.width) << line.toStdString();
        }
        // One line exactly when the whole address fits: a width one pixel short has to break, and
        // the empty address splits into a single empty line.
        const bool fits = metrics.horizontalAdvance(test.address) <= test.width;
        EXPECT_EQ(lines.size() == 1, fits) << broken.toStdString();
    }
    EXPECT_EQ(addressLines(host + token, metrics, metrics.horizontalAdvance(token)),
              host + u'\n' + token);
}

TEST(AddressLinesTest, APieceWiderThanTheLineKeepsALineOfItsOwn) {
    QFont font;
    font.setPixelSize(22);
    const QFontMetrics metrics(font);
    // The long piece is not cut: it overflows the 60 pixels on a line of its own.
    EXPECT_EQ(addressLines(QStringLiteral("http://host/averyveryverylongtoken/"), metrics, 60),
              QStringLiteral("http://\nhost/\naveryveryverylongtoken/"));
}

}  // namespace
}  // namespace quorvel
