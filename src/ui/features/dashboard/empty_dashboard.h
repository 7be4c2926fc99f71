#pragma once

#include "ui/controls/transparent_scroll_area.h"

class QLabel;
class QPushButton;

namespace quorvel {

// What the dashboard shows instead of the canvas while no sensor is connected. While rows are
// recorded it also offers the record sheet, which the hidden dock otherwise opens, so that they
// can still be seen and exported. It follows the theme and the language; `parent` must be in the
// application's window tree.
class EmptyDashboard : public TransparentScrollArea {
    Q_OBJECT

public:
    explicit EmptyDashboard(QWidget& parent);

    // Shown only while there are rows.
    [[nodiscard]] QPushButton& recordsButton() const { return *records_; }

private:
    void refresh();

    QLabel* title_;
    QLabel* hint_;
    QWidget* recordsRow_;
    QPushButton* records_;
};

}  // namespace quorvel
