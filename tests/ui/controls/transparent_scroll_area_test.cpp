#include "ui/controls/transparent_scroll_area.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include "tests/support/published_models.h"
#include "ui/shell/painting.h"

namespace quorvel {
namespace {

// A panel in a colour of its own, as the sheets and the rail are.
class BehindTheArea final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkCyan); }
};

// The area, its viewport and its content paint nothing: what is behind shows through, in either
// theme and whether the content was set before or after the area was shown.
TEST(TransparentScrollArea, ShowsWhatIsBehindItInEitherTheme) {
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        for (const bool contentFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (mode == ThemeMode::dark ? "dark" : "light")
                                              << (contentFirst ? ", content first" : ""));
            PublishedModels models;
            models.theme->setMode(mode);
            auto* panel = new BehindTheArea(&models.window);
            panel->setGeometry(0, 0, 200, 200);
            auto* area = new TransparentScrollArea(QStringLiteral("probe"), panel);
            area->setGeometry(20, 20, 160, 160);
            auto* content = new QWidget;
            content->setMinimumHeight(400);
            if (contentFirst) {
                area->setWidget(content);
            }
            models.window.resize(200, 200);
            models.window.show();
            QApplication::processEvents();
            if (!contentFirst) {
                area->setWidget(content);
                QApplication::processEvents();
            }
            const QImage shown = panel->grab().toImage();
            EXPECT_EQ(QColor(shown.pixel(60, 60)), QColor(Qt::darkCyan));
        }
    }
}

}  // namespace
}  // namespace quorvel
