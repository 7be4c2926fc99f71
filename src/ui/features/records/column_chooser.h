#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "domain/models/snapshot_entry.h"
#include "ui/controls/live_label.h"

namespace quorvel {

// A drop-down of the recorder's columns, in the sheet's colours, that knows its columns by key:
// a choice stays with its column whatever rows or columns arrive.
class ColumnChooser final : public QComboBox {
public:
    ColumnChooser(LiveLabel::Text name, QWidget* parent);

    // Lists `columns` with their labels in the interface language and selects the one of `key`.
    // Leaves the list alone when it already shows these columns, so that an open list stays open
    // while rows arrive.
    void showColumns(const std::vector<SnapshotEntry>& columns, const std::string& key);
    // The key of the selected column; empty when there are none.
    [[nodiscard]] std::string chosenKey() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    LiveLabel::Text name_;
};

}  // namespace quorvel
