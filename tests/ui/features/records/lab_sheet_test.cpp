#include "ui/features/records/lab_sheet.h"

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "data/export/utf8_path.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/sheet_test_bench.h"
#include "tests/support/signal_entry.h"
#include "tests/support/temporary_directory.h"
#include "ui/controls/live_button.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/records/lab_sheet_dialog.h"
#include "ui/features/records/record_chart_view.h"
#include "ui/features/records/record_sheet.h"
#include "ui/logic/app_theme.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

SnapshotEntry labMeter(const std::string& sensor, const std::string& name, const std::string& unit,
                       double value) {
    return signalEntry(sensor, name, unit, value, 3);
}

// The output of one of poppler's tools on `file`.
QString poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The document maps a glyph that is both a radical and an ideograph (日, 页) back to the
// radical: compatibility normalisation, with the one simplified radical these texts use, takes
// it to the ideograph again (and full-width punctuation to its ASCII form, on both sides).
QString readable(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).replace(QChar(0x2EDA), QChar(0x9875));
}

class LabSheetTest : public SheetTestBench {
protected:
    // A 20 Ω resistor read at `count` voltages, with a little scatter on the current.
    void recordResistor(int count) {
        for (int row = 0; row < count; ++row) {
            const double volts = 0.5 * (row + 1);
            SnapshotRecord snapshot{start + std::chrono::seconds(2 * row), {}};
            snapshot.entries.push_back(labMeter("volts", "Voltmeter", "V", volts));
            snapshot.entries.push_back(
                labMeter("amps", "Ammeter", "A", volts / 20 + (row % 2 == 0 ? 0.001 : -0.001)));
            recorder.addSnapshot(snapshot);
        }
    }

    // The sheet's PDF as its pages' texts, one string a page.
    QStringList pagesOf(const QByteArray& pdf) {
        const QString file = scratch.filePath("sheet.pdf");
        std::ofstream(file.toStdString(), std::ios::binary)
            .write(pdf.constData(), static_cast<std::streamsize>(pdf.size()));
        if (qEnvironmentVariableIsSet("QUORVEL_KEEP_LAB_SHEET")) {
            QFile::copy(file, qEnvironmentVariable("QUORVEL_KEEP_LAB_SHEET"));
        }
        return readable(poppler("pdftotext", {"-layout", file, "-"}))
            .split('\f', Qt::SkipEmptyParts);
    }

    QByteArray sheetOf(LineFitModel model, const char* language) {
        const AppTheme paper = AppTheme::light(0xFF3B82F6);
        return LabSheet(paper.palette(), lookupAppLocalizations(language))
            .pdf({"欧姆定律：定值电阻",
                  start + 1h,
                  {recorder.records(), recorder.columns(), RecordChartKind::xy, "volts#0", "amps#0",
                   model}});
    }

    // The dialog that is open: the type has no meta-object of its own, so found by name.
    LabSheetDialog* openDialog() {
        return static_cast<LabSheetDialog*>(window.findChild<QWidget*>("labSheetDialog"));
    }

    ScopedTimeZone utc{"UTC0"};
    std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    QTemporaryDir scratch;
    TemporaryDirectory folder;
};

TEST_F(LabSheetTest, OnePageCarriesTitleDateSensorsFitRowsAndNotes) {
    recordResistor(10);
    const QByteArray pdf = sheetOf(LineFitModel::throughOrigin, "zh");
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QStringList pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    for (const char* expected :
         {"欧姆定律：定值电阻", "日期：2025-03-07 09:00:00", "传感器：", "Voltmeter", "拟合结果",
          "y = 0.04997 A/V · x", "斜率 k = (0.04997 ± 0.00011) A/V", "10 个点", "数据记录",
          "08:00:18", "0.249", "笔记", "第 1 页，共 1 页"}) {
        EXPECT_TRUE(page.contains(readable(QString::fromUtf8(expected)))) << expected << "\n"
                                                                          << page.toStdString();
    }
    // Through the origin there is no intercept to state.
    EXPECT_FALSE(page.contains(QString::fromUtf8("截距")));
}

TEST_F(LabSheetTest, ALongTableGoesOnOverPagesWithItsHeaderAndEveryFontIsEmbedded) {
    recordResistor(150);
    const QByteArray pdf = sheetOf(LineFitModel::free, "en");
    const QStringList pages = pagesOf(pdf);
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].contains(QString("Page %1 of %2").arg(i + 1).arg(pages.size())))
            << pages[i].toStdString();
    }
    EXPECT_TRUE(pages[0].contains("Intercept b = ("));
    EXPECT_TRUE(pages[1].contains("Voltmeter"));
    EXPECT_TRUE(pages[1].contains("Time"));
    // Every row once, the last on the last table page, and the notes after it.
    EXPECT_TRUE(pages.join("").contains(" 150 "));
    EXPECT_TRUE(pages.back().contains("Notes"));
    EXPECT_EQ(pages.join("").count("Notes"), 1);

    const QString file = scratch.filePath("fonts.pdf");
    std::ofstream(file.toStdString(), std::ios::binary)
        .write(pdf.constData(), static_cast<std::streamsize>(pdf.size()));
    const QStringList fonts = poppler("pdffonts", {file}).split('\n', Qt::SkipEmptyParts);
    // A heading of two lines, then one line a font: its "emb" column says yes.
    ASSERT_GT(fonts.size(), 2);
    const int emb = static_cast<int>(fonts[0].indexOf("emb"));
    for (int i = 2; i < fonts.size(); ++i) {
        EXPECT_EQ(fonts[i].mid(emb, 3), "yes") << fonts[i].toStdString();
    }
}

TEST_F(LabSheetTest, TheSheetAsksForATitleAndSavesBesideTheCsv) {
    paths.downloads = folder.path();
    recordResistor(4);
    RecordSheet& sheet = RecordSheet::open(window);
    QTest::mouseClick(&sheet.tableViewSwitch().segment(1), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(accessibleName(sheet.chartView().pdfButton()), "导出 PDF");
    QTest::mouseClick(&sheet.chartView().pdfButton(), Qt::LeftButton);
    QApplication::processEvents();
    auto* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QLineEdit& title = dialog->titleField();
    EXPECT_EQ(title.text(), "实验记录单");
    EXPECT_EQ(title.accessibleName(), "标题");
    EXPECT_TRUE(title.hasFocus());
    // Typing replaces the proposed title; Enter saves.
    QTest::keyClicks(&title, "Ohm law");
    QTest::keyClick(&title, Qt::Key_Return);
    settle(1s);
    const QString message = snackBarText();
    ASSERT_TRUE(message.startsWith("已导出到 ")) << message.toStdString();
    const std::filesystem::path file = pathFromUtf8(message.mid(5).toStdString());
    EXPECT_EQ(file.parent_path(), folder.path());
    EXPECT_TRUE(utf8FromPath(file.filename()).starts_with("实验记录单_"));
    EXPECT_EQ(file.extension(), ".pdf");
    EXPECT_TRUE(poppler("pdftotext", {QString::fromStdString(utf8FromPath(file)), "-"})
                    .contains("Ohm law"));

    QTRY_COMPARE(openDialog(), nullptr);

    // An unwritable folder: the message says why and the rows stay.
    paths.downloads = folder.path() / "not-a-folder";
    std::ofstream(*paths.downloads) << "x";
    QTest::mouseClick(&sheet.chartView().pdfButton(), Qt::LeftButton);
    QApplication::processEvents();
    openDialog()->saveButton().click();
    settle(1s);
    EXPECT_TRUE(snackBarText().startsWith("导出失败：无法写入文件"))
        << snackBarText().toStdString();
    EXPECT_EQ(recorder.records().size(), 4U);

    QTRY_COMPARE(openDialog(), nullptr);

    // Cancelling saves nothing.
    paths.downloads = folder.path();
    const auto before = std::distance(std::filesystem::directory_iterator(folder.path()), {});
    QTest::mouseClick(&sheet.chartView().pdfButton(), Qt::LeftButton);
    QApplication::processEvents();
    openDialog()->cancelButton().click();
    settle(1s);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), before);
}

}  // namespace
}  // namespace quorvel
