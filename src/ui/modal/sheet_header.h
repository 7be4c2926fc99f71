#pragma once

#include <QWidget>

namespace quorvel {

class IconButton;
class LiveButton;
class LiveLabel;

// The record sheet's header: title and a line on the rows, then the earlier lessons' button when
// lessons are stored, while there are rows the export and clear buttons, and always the close
// button. Follows the recorder. While browsing an earlier lesson it has neither clear nor earlier
// lessons.
class SheetHeader final : public QWidget {
public:
    explicit SheetHeader(QWidget* parent);

    void setBrowsing(bool browsing);

    [[nodiscard]] IconButton& historyButton() const { return *history_; }
    [[nodiscard]] LiveButton& exportButton() const { return *export_; }
    [[nodiscard]] IconButton& clearButton() const { return *clear_; }
    [[nodiscard]] IconButton& closeButton() const { return *close_; }
    [[nodiscard]] LiveLabel& summary() const { return *summary_; }

private:
    void rebuild();

    bool browsing_ = false;
    LiveLabel* summary_;
    IconButton* history_;
    LiveButton* export_;
    IconButton* clear_;
    IconButton* close_;
};

}  // namespace quorvel
