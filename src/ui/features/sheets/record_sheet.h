#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "base/task.h"

namespace quorvel {

class DataRecorder;
class RecordTable;
class SheetHeader;

// The record dialog: the header with export, clear and close above the paginated table of
// every recorded row. Follows the recorder while open.
class RecordSheet final : public QWidget {
public:
    static constexpr int preferredWidth = 940;
    static constexpr int preferredHeight = 620;
    static constexpr int windowInset = 20;
    static constexpr int heightReserve = 64;
    static constexpr std::chrono::seconds messageDuration{3};

    static RecordSheet& open(QWidget& from);

    [[nodiscard]] SheetHeader& header() const { return *header_; }
    [[nodiscard]] RecordTable& table() const { return *table_; }

private:
    explicit RecordSheet(QWidget* parent);

    void exportRows();
    void confirmClear();

    static Task<void> exportCsv(QPointer<RecordSheet> sheet, DataRecorder& recorder, bool english);

    bool open_ = true;
    SheetHeader* header_;
    RecordTable* table_;
};

}  // namespace quorvel
