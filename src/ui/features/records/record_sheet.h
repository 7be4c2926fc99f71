#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <string>

#include "base/task.h"

class QStackedWidget;

namespace quorvel {

class AppModels;
class DataRecorder;
class RecordChartView;
class RecordTable;
class SegmentedControl;
class SheetHeader;

// The record dialog: the header with export, clear and close above the paginated table of
// every recorded row, or, at the switch under the rows, their chart. Follows the recorder while
// open.
class RecordSheet final : public QWidget {
public:
    static constexpr int preferredWidth = 940;
    static constexpr int preferredHeight = 620;
    static constexpr int windowInset = 20;
    static constexpr int heightReserve = 64;
    static constexpr std::chrono::seconds messageDuration{3};

    static RecordSheet& open(QWidget& from);
    // Shows another recorder's rows (an earlier lesson): `models` are the window's with that
    // recorder, and must outlive the sheet. The sheet offers no clearing and no earlier lessons.
    static RecordSheet& open(QWidget& from, const AppModels& models);

    [[nodiscard]] SheetHeader& header() const { return *header_; }
    [[nodiscard]] RecordTable& table() const { return *table_; }
    [[nodiscard]] RecordChartView& chartView() const { return *chartView_; }
    // The table (0) or the chart (1); each view has the switch under its rows.
    [[nodiscard]] int view() const;
    void showView(int view);
    [[nodiscard]] SegmentedControl& tableViewSwitch() const { return *tableSwitch_; }
    [[nodiscard]] SegmentedControl& chartViewSwitch() const { return *chartSwitch_; }

private:
    RecordSheet(QWidget* parent, const AppModels* models);
    static RecordSheet& show(QWidget& from, RecordSheet* sheet);

    void exportRows();
    void saveChart();
    void exportLabSheet();
    void confirmClear();
    void showMessage(const std::string& message);

    static Task<void> exportCsv(QPointer<RecordSheet> sheet, DataRecorder& recorder, bool english);
    static Task<void> savePdf(QPointer<RecordSheet> sheet, DataRecorder& recorder, bool english,
                              std::string title);
    static Task<void> savePng(QPointer<RecordSheet> sheet, DataRecorder& recorder, bool english,
                              QImage picture);

    bool open_ = true;
    SheetHeader* header_;
    RecordTable* table_;
    QStackedWidget* views_;
    RecordChartView* chartView_;
    SegmentedControl* tableSwitch_;
    SegmentedControl* chartSwitch_;
};

}  // namespace quorvel
