#include "ui/features/records/column_chooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>

#include "tests/support/published_models.h"
#include "tests/support/style_change_counter.h"
#include "tests/support/theme_transition.h"

namespace quorvel {
namespace {

// A theme switch only hands over colours: neither the chooser nor a plain combo box is re-styled,
// and the chooser ends as one made in the new theme.
TEST(ColumnChooser, AThemeTransitionNeverReStylesItAndEndsAsAChooserMadeInTheNewTheme) {
    PublishedModels models(true);
    models.theme->setMode(ThemeMode::light);
    SnapshotEntry voltage;
    voltage.sensorId = "demo-voltage-1";
    voltage.sensorName = "电压表";
    voltage.channelName = "Voltage";
    voltage.unitSymbol = "V";
    const auto make = [&] {
        auto* chooser = new ColumnChooser(fixedText(QStringLiteral("X")), &models.window);
        chooser->showColumns({voltage}, voltage.columnKey());
        chooser->setGeometry(10, 10, 240, chooser->height());
        chooser->show();
        return chooser;
    };
    models.window.resize(400, 200);
    models.window.show();
    ColumnChooser& chooser = *make();
    QComboBox plain(&models.window);
    QApplication::processEvents();
    StyleChangeCounter restyles(chooser);
    StyleChangeCounter plainRestyles(plain);

    models.theme->setMode(ThemeMode::dark);
    finishThemeTransition(models.activeTheme);
    ASSERT_EQ(models.activeTheme.theme(), models.activeTheme.target());
    EXPECT_EQ(restyles.count(), 0);
    EXPECT_EQ(plainRestyles.count(), 0);

    ColumnChooser& madeDark = *make();
    EXPECT_EQ(chooser.grab().toImage(), madeDark.grab().toImage());
}

}  // namespace
}  // namespace quorvel
