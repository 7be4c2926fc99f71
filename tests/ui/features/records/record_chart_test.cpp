/*
 * Drives the record sheet's chart through simulated clicks, keys and pointer moves, then reads the
 * result back from the widgets, their accessible texts and the saved pictures. A typical test
 * feeds rows to the recorder, switches the sheet from table to chart and, where a fit is wanted,
 * goes on from the chart over time to the XY plot. The rows come from made-up circuits of about 10
 * Ω, so slopes and read-outs can be worked out by hand. Hidden series and axis choices are checked
 * by column key, because columns can join or move while the chart is open.
 */
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>
#include <fstream>

#include "data/export/utf8_path.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/sheet_test_bench.h"
#include "tests/support/signal_entry.h"
#include "tests/support/temporary_directory.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/records/chart_full_window.h"
#include "ui/features/records/column_chooser.h"
#include "ui/features/records/record_chart.h"
#include "ui/features/records/record_chart_view.h"
#include "ui/features/records/record_sheet.h"
#include "ui/features/records/record_table.h"
#include "ui/shell/painting.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Keeps the last argument at 2 for each reading; the texts expected below show such values with
// two decimals, as in "2.00 V".
SnapshotEntry meter(const std::string& sensor, const std::string& name, const std::string& unit,
                    double value) {
    return signalEntry(sensor, name, unit, value, 2);
}

class RecordChartTest : public SheetTestBench {
protected:
    // A voltmeter and an ammeter on a 10 Ω resistor, one row a second.
    void recordResistor(int count, const std::vector<SnapshotEntry>& extra = {}) {
        for (int row = 0; row < count; ++row) {
            const double volts = 1 + rows;
            SnapshotRecord snapshot{start + std::chrono::seconds(rows), extra};
            snapshot.entries.push_back(meter("volts", "Meter V", "V", volts));
            snapshot.entries.push_back(meter("amps", "Meter A", "A", volts / 10));
            recorder.addSnapshot(snapshot);
            ++rows;
        }
    }

    // Goes through the real switch instead of showView, so each test using it also depends on the
    // click. The events are processed before returning so that the chart is laid out when a test
    // measures it or aims a click at it.
    RecordSheet& openChart() {
        RecordSheet& sheet = RecordSheet::open(window);
        QTest::mouseClick(&sheet.tableViewSwitch().segment(1), Qt::LeftButton);
        QApplication::processEvents();
        return sheet;
    }

    static void chooseXy(RecordChartView& view) {
        QTest::mouseClick(&view.kindSwitch().segment(1), Qt::LeftButton);
        QApplication::processEvents();
    }

    // A drop-down's accessible name is its current text on Linux, where screen readers find
    // what it chooses through the label that names it; elsewhere its own name.
    static QString chooserName(ColumnChooser& chooser) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&chooser);
        QString labelledBy;
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
            labelledBy = label->text(QAccessible::Name);
        }
        EXPECT_EQ(labelledBy, chooser.accessibleName());
        return chooser.accessibleName();
    }

    // Fixes the zone so that clock times in the expected texts do not depend on the machine
    // running the test.
    ScopedTimeZone utc{"UTC0"};
    // This is 08:00:00 in UTC, so the second row of recordResistor reads 08:00:01 (1 s).
    std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    // Counts the rows made by recordResistor over the whole test. Clearing the recorder does not
    // reset it: after four rows and a clear, the next row is 5 V and 0.5 A at 4 s.
    int rows = 0;
    TemporaryDirectory folder;
};

TEST_F(RecordChartTest, TheSheetOpensOnTheTableAndTheSwitchUnderTheRowsShowsTheChart) {
    recordResistor(3);
    RecordSheet& sheet = RecordSheet::open(window);
    QApplication::processEvents();
    EXPECT_EQ(sheet.view(), 0);
    EXPECT_TRUE(sheet.table().isVisible());
    EXPECT_TRUE(sheet.tableViewSwitch().isVisible());
    EXPECT_EQ(accessibleName(sheet.tableViewSwitch().segment(0)), "表格");
    EXPECT_EQ(accessibleName(sheet.tableViewSwitch().segment(1)), "图表");

    QTest::mouseClick(&sheet.tableViewSwitch().segment(1), Qt::LeftButton);
    EXPECT_EQ(sheet.view(), 1);
    EXPECT_TRUE(sheet.chartView().chart().isVisible());
    EXPECT_FALSE(sheet.table().isVisible());
    // Table and chart each have a switch of their own, and each switch must mark the view it
    // belongs to. That is why the chart's reads 1 here, while the table's is back at 0 after
    // returning.
    EXPECT_EQ(sheet.chartViewSwitch().selected(), 1);
    EXPECT_EQ(accessibleName(sheet.chartView().chart()), "记录图表");
    EXPECT_EQ(accessibleName(sheet.chartView().saveButton()), "保存 PNG");

    QTest::mouseClick(&sheet.chartViewSwitch().segment(0), Qt::LeftButton);
    EXPECT_EQ(sheet.view(), 0);
    EXPECT_EQ(sheet.tableViewSwitch().selected(), 0);

    // By keyboard the focus follows to the switch of the view that shows.
    sheet.tableViewSwitch().segment(1).setFocus(Qt::TabFocusReason);
    // Space presses the focused segment. That segment belongs to the table's view, which gives way
    // to the chart, so the focus has to move for the keyboard to go on working the switch.
    QTest::keyClick(&sheet.tableViewSwitch().segment(1), Qt::Key_Space);
    EXPECT_EQ(sheet.view(), 1);
    EXPECT_TRUE(sheet.chartViewSwitch().segment(1).hasFocus());
}

TEST_F(RecordChartTest, WithoutRowsTheSheetShowsTheTablesEmptyState) {
    recordResistor(2);
    RecordSheet& sheet = openChart();
    ASSERT_EQ(sheet.view(), 1);
    // Clearing while the chart shows must bring the table back by itself, and a later request for
    // the chart is refused as long as there are no rows.
    recorder.clear();
    EXPECT_EQ(sheet.view(), 0);
    EXPECT_TRUE(sheet.table().showsEmptyState());
    sheet.showView(1);
    EXPECT_EQ(sheet.view(), 0) << "no chart of nothing";
}

TEST_F(RecordChartTest, TheLineThroughTheOriginIsChosenUnderTheChoosersForTheXyPlotOnly) {
    // A meter that reads 0.1 V over its true value: the free line finds that offset.
    for (int row = 0; row < 4; ++row) {
        SnapshotRecord snapshot{start + std::chrono::seconds(row), {}};
        // The ammeter goes first so that its column becomes x and the slope comes out in V/A.
        snapshot.entries.push_back(meter("amps", "Meter A", "A", 0.1 * (row + 1)));
        // The readings are 1.1, 2.12, 3.1 and 4.12 V at 0.1 to 0.4 A. The extra 0.02 V on every
        // other row keeps the points off a perfect line, so the fit has uncertainties to print.
        snapshot.entries.push_back(meter("volts", "Meter V", "V", row + 1.1 + (row % 2) * 0.02));
        recorder.addSnapshot(snapshot);
    }
    RecordSheet& sheet = openChart();
    RecordChartView& view = sheet.chartView();
    EXPECT_FALSE(view.lineSwitch().isVisible());
    chooseXy(view);
    ASSERT_TRUE(view.lineSwitch().isVisible());
    EXPECT_EQ(accessibleName(view.lineSwitch()), "拟合直线");
    // By hand: the means are 0.25 A and 2.61 V, and the slope is 0.502 / 0.05 = 10.04. The offset
    // is 2.61 - 10.04 · 0.25 = 0.100 V.
    EXPECT_EQ(accessibleDescription(view.chart()).toStdString(),
              "y = 10.04 V/A · x + 0.100 V, k = (10.04 ± 0.06) V/A, b = (0.100 ± 0.015) V, "
              "R² = 0.9999");

    QTest::mouseClick(&view.lineSwitch().segment(1), Qt::LeftButton);
    EXPECT_EQ(view.lineSwitch().selected(), 1);
    EXPECT_EQ(view.chart().fitModel(), LineFitModel::throughOrigin);
    // Through the origin the slope is the sum of x·y over the sum of x², 3.112 / 0.30 = 10.37. It
    // is steeper because the line can no longer take up the 0.1 V offset.
    EXPECT_EQ(accessibleDescription(view.chart()).toStdString(),
              "y = 10.37 V/A · x, k = (10.37 ± 0.09) V/A, R² = 0.9998");
}

TEST_F(RecordChartTest, LegendEntriesHideAndShowTheirSeriesByColumnKey) {
    recordResistor(3);
    RecordSheet& sheet = openChart();
    RecordChartView& view = sheet.chartView();
    RecordChart& chart = view.chart();
    // Repaints at once so that the legend areas read next are those of the chart as drawn.
    chart.repaint();
    ASSERT_EQ(chart.layout().legend.size(), 2U);
    const QPoint ammeter = chart.layout().legend[1].area.center().toPoint();
    QTest::mouseClick(&chart, Qt::LeftButton, {}, ammeter);
    // A key is the sensor's id followed by "#0" here, so it still names the ammeter when columns
    // are added.
    EXPECT_EQ(view.hiddenSeries(), std::vector<std::string>{"amps#0"});
    EXPECT_EQ(chart.hiddenKeys(), view.hiddenSeries());
    // New rows and a column that joins keep the choice.
    recordResistor(1, {meter("temp", "Thermometer", "°C", 21.5)});
    EXPECT_EQ(chart.hiddenKeys(), std::vector<std::string>{"amps#0"});
    chart.repaint();
    ASSERT_EQ(chart.layout().legend.size(), 3U);
    // The area is looked up again because the third entry may have moved the second one since the
    // first click.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.layout().legend[1].area.center().toPoint());
    EXPECT_TRUE(chart.hiddenKeys().empty());
    // By keyboard, the number of the entry.
    chart.setFocus(Qt::TabFocusReason);
    // The number keys count from 1, so 3 is the thermometer at index 2. It joined last, although
    // its entry stands first in the new row.
    QTest::keyClick(&chart, Qt::Key_3);
    EXPECT_EQ(chart.hiddenKeys(), std::vector<std::string>{"temp#0"});
    QTest::keyClick(&chart, Qt::Key_3);
    EXPECT_TRUE(chart.hiddenKeys().empty());
}

TEST_F(RecordChartTest, APointerOrTheArrowKeysReadARowOffTheChart) {
    recordResistor(3);
    RecordSheet& sheet = openChart();
    RecordChartView& view = sheet.chartView();
    chooseXy(view);
    RecordChart& chart = view.chart();
    chart.repaint();
    ASSERT_EQ(chart.layout().mappings.size(), 1U);
    // Row 2 is (2 V, 0.2 A); a pointer a few pixels off reads it.
    const ChartPoint second = chart.layout().mappings.front().toPixel({2, 0.2});
    QTest::mouseMove(&chart,
                     QPoint(static_cast<int>(second.x) + 4, static_cast<int>(second.y) - 3));
    // readRow counts from 0 while the spoken text counts from 1: index 1 is announced as row 2.
    EXPECT_EQ(chart.readRow(), 1U);
    EXPECT_EQ(accessibleDescription(chart).toStdString(),
              "第 2 行 · 08:00:01 (1 s), Meter V · Signal  2.00 V, Meter A · Signal  0.20 A");

    chart.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&chart, Qt::Key_End);
    EXPECT_EQ(chart.readRow(), 2U);
    QTest::keyClick(&chart, Qt::Key_Right);
    EXPECT_EQ(chart.readRow(), 2U) << "the last row stays";
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(chart.readRow(), 1U);
    QTest::keyClick(&chart, Qt::Key_Home);
    EXPECT_EQ(chart.readRow(), 0U);
    // Cleared rows leave nothing to read.
    recorder.clear();
    recordResistor(1);
    // One row remains after the clear, so index 5 is out of range and leaves no row read instead
    // of falling back to the last one.
    chart.setReadRow(5);
    EXPECT_EQ(chart.readRow(), std::nullopt);
}

TEST_F(RecordChartTest, TheChartFillsTheWindowAndEscOrItsControlBringsTheSheetBack) {
    recordResistor(3);
    RecordSheet& sheet = openChart();
    RecordChartView& view = sheet.chartView();
    chooseXy(view);
    EXPECT_EQ(accessibleName(view.enlargeButton()), "放大图表");
    QTest::mouseClick(&view.enlargeButton(), Qt::LeftButton);
    QApplication::processEvents();
    // Found by object name below the window, then cast without a check, so the name must stay
    // reserved for ChartFullWindow.
    auto* full = static_cast<ChartFullWindow*>(window.findChild<QWidget*>("chartFullWindow"));
    ASSERT_NE(full, nullptr);
    // The macro tries again while events run, because the layer may reach its full size only after
    // the click has returned. Two pixels of slack are allowed in each direction.
    QTRY_VERIFY(full->width() >= window.width() - 2 && full->height() >= window.height() - 2);
    EXPECT_EQ(full->chart().kind(), RecordChartKind::xy);
    EXPECT_TRUE(full->chart().hasFocus());
    EXPECT_EQ(accessibleName(full->shrinkButton()), "还原图表");
    QTest::keyClick(&full->chart(), Qt::Key_Escape);
    // Waits until the window is gone from the object tree and not merely hidden. The old pointer
    // is dead from here on, so the second round looks the window up again.
    QTRY_COMPARE(window.findChild<QWidget*>("chartFullWindow"), nullptr);

    QTest::mouseClick(&view.enlargeButton(), Qt::LeftButton);
    QApplication::processEvents();
    full = static_cast<ChartFullWindow*>(window.findChild<QWidget*>("chartFullWindow"));
    ASSERT_NE(full, nullptr);
    full->shrinkButton().click();
    QTRY_COMPARE(window.findChild<QWidget*>("chartFullWindow"), nullptr);
    EXPECT_TRUE(sheet.isVisible());
}

TEST_F(RecordChartTest, TheXyPlotsChoicesFollowTheirColumnsAsRowsAndColumnsArrive) {
    recordResistor(2);
    RecordChartView& view = openChart().chartView();
    ColumnChooser& x = view.xChooser();
    ColumnChooser& y = view.yChooser();
    EXPECT_FALSE(x.isVisible()) << "the chart over time has no choosers";
    chooseXy(view);
    ASSERT_TRUE(x.isVisible());
    EXPECT_EQ(x.chosenKey(), "volts#0");
    EXPECT_EQ(y.chosenKey(), "amps#0");
    EXPECT_EQ(x.currentText(), "Meter V · Signal (V)");
    EXPECT_EQ(chooserName(x), "X 轴");

    // By keyboard: the current on x, the voltage on y.
    x.setFocus();
    // The list holds the voltmeter, then the ammeter: Down moves x from the first to the second,
    // and Up moves y the other way.
    QTest::keyClick(&x, Qt::Key_Down);
    y.setFocus();
    QTest::keyClick(&y, Qt::Key_Up);
    EXPECT_EQ(x.chosenKey(), "amps#0");
    EXPECT_EQ(y.chosenKey(), "volts#0");

    // A third meter joins ahead of the others in its rows: its column comes last, the choices
    // stay.
    recordResistor(2, {meter("temp", "Thermometer", "°C", 21.5)});
    EXPECT_EQ(x.count(), 3);
    EXPECT_EQ(x.chosenKey(), "amps#0");
    EXPECT_EQ(y.chosenKey(), "volts#0");
    // The four rows lie exactly on 10 V/A, and the expected text then has no ± parts, unlike that
    // of scattered points.
    EXPECT_EQ(accessibleDescription(view.chart()).toStdString(),
              "y = 10.00 V/A · x + 0.000 V, k = 10.00 V/A, b = 0.000 V, R² = 1.0000");

    // Cleared and recorded again with the thermometer first, the meters' columns move but come
    // back chosen as before.
    recorder.clear();
    recordResistor(1, {meter("temp", "Thermometer", "°C", 21.5)});
    // The columns are now thermometer, voltmeter, ammeter. Choices kept by position (x at 1, y at
    // 0) would name the voltmeter and the thermometer; kept by key they still name the two meters.
    EXPECT_EQ(x.chosenKey(), "amps#0");
    EXPECT_EQ(y.chosenKey(), "volts#0");
    // Only one row was recorded since the clear, one too few for a line.
    EXPECT_EQ(accessibleDescription(view.chart()), "至少需要两个点才能拟合直线");

    locale->setEnglish(true);
    EXPECT_EQ(chooserName(x), "X axis");
    EXPECT_EQ(accessibleDescription(view.chart()), "A line needs at least two points");
}

TEST_F(RecordChartTest, SavesThePictureWhereTheCsvGoesAndSaysWhereOrWhyNot) {
    paths.downloads = folder.path();
    recordResistor(5);
    RecordSheet& sheet = openChart();
    QTest::mouseClick(&sheet.chartView().saveButton(), Qt::LeftButton);
    settle(1s);
    const QString message = snackBarText();
    ASSERT_TRUE(message.startsWith("已导出到 ")) << message.toStdString();
    // The prefix is five characters long, the space included, so what remains is the path alone.
    const std::filesystem::path file = pathFromUtf8(message.mid(5).toStdString());
    EXPECT_EQ(file.parent_path(), folder.path());
    EXPECT_TRUE(utf8FromPath(file.filename()).starts_with("教学记录图表_"));
    EXPECT_EQ(file.extension(), ".png");
    const QImage saved(QString::fromStdString(utf8FromPath(file)));
    EXPECT_EQ(saved.size(), RecordChart::pictureSize);

    paths.downloads = folder.path() / "not-a-folder";
    // The temporary stream closes at the end of the statement, leaving a plain file where the
    // export expects a folder. Nothing can be created below a file, so the write fails whatever
    // the user's permissions are.
    std::ofstream(*paths.downloads) << "x";
    QTest::mouseClick(&sheet.chartView().saveButton(), Qt::LeftButton);
    settle(1s);
    EXPECT_TRUE(snackBarText().startsWith("导出失败：无法写入文件"))
        << snackBarText().toStdString();
    // Neither the finished export nor the failed one takes rows from the recorder.
    EXPECT_EQ(recorder.records().size(), 5U);
}

TEST_F(RecordChartTest, TheSavedPictureIsDrawnInTheThemeOnScreen) {
    recordResistor(3);
    RecordChart& chart = openChart().chartView().chart();
    const QImage light = chart.picture();
    // A pixel this close to the corner shows the bare background, clear of axes and curves.
    EXPECT_EQ(light.pixelColor(2, 2), qColor(appPalette(chart).surface));
    // A row read on screen is not marked in the picture.
    chart.setReadRow(1);
    // The whole images are compared, so a mark anywhere in the picture would fail the test.
    EXPECT_EQ(chart.picture(), light);
    theme->setMode(ThemeMode::dark);
    const QImage dark = chart.picture();
    EXPECT_EQ(dark.pixelColor(2, 2), qColor(appPalette(chart).surface));
    EXPECT_NE(light.pixelColor(2, 2), dark.pixelColor(2, 2));
}

TEST_F(RecordChartTest, ALowWindowScrollsTheChartInsteadOfFlatteningIt) {
    window.resize(480, 408);
    recordResistor(4, {meter("temp", "Thermometer", "°C", 21.5)});
    RecordSheet& sheet = openChart();
    QApplication::processEvents();
    const auto* scroller = sheet.findChild<QScrollArea*>("chartScroller");
    ASSERT_NE(scroller, nullptr);
    RecordChart& chart = sheet.chartView().chart();
    // The comfortable height is asked for at the width the viewport really has, since it is a
    // function of that width.
    EXPECT_GE(chart.height(), chart.comfortableHeight(scroller->viewport()->width()));
    // A range above zero means the content is taller than the viewport, so there is something to
    // scroll.
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace quorvel
