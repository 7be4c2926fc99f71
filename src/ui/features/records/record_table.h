#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QHBoxLayout;
class QScrollArea;

namespace quorvel {

class DataRecorder;
class IconButton;
class LiveLabel;

// The recorded rows, newest first, ten to a page: a time column and one column per recorder
// column, at least as wide as the space available and scrolling sideways when the columns need
// more. A row without a value for a column shows "—". Follows the recorder while it lives.
class RecordTable final : public QWidget {
public:
    static constexpr int rowsPerPage = 10;
    static constexpr int timeColumnWidth = 110;
    static constexpr int columnWidth = 150;
    static constexpr int headerMaxWidth = 170;
    static constexpr int headerHeight = 56;
    static constexpr int rowHeight = 44;
    static constexpr int cellPadding = 16;

    // What one page shows, as text.
    struct Page {
        // "Time", then "label (unit)" per column, in full.
        QStringList headers;
        // Per row: the time, then a value or nothing per column.
        std::vector<QString> times;
        std::vector<std::vector<std::optional<QString>>> values;
    };

    explicit RecordTable(QWidget* parent);

    [[nodiscard]] int page() const { return page_; }
    [[nodiscard]] int pageCount() const;
    void setPage(int page);
    [[nodiscard]] const Page& shown() const { return shown_; }
    // The width the columns need: 110 + 150 per recorder column.
    [[nodiscard]] int neededWidth() const;
    [[nodiscard]] QWidget& grid() const { return *grid_; }
    [[nodiscard]] bool showsEmptyState() const;
    // Puts `widget` at the start of the row under the table, left of the page buttons.
    void setFooterLead(QWidget& widget);

private:
    void rebuild();

    DataRecorder& recorder_;
    int page_ = 0;
    Page shown_;
    QWidget* emptyState_;
    QWidget* tableArea_;
    QScrollArea* scroller_;
    QWidget* grid_;
    LiveLabel* pageRows_;
    IconButton* previous_;
    IconButton* next_;
    QHBoxLayout* footer_;
};

// A header of at most two lines of `width`, the second cut with an ellipsis when the text needs
// more.
[[nodiscard]] QStringList twoLineHeader(const QString& text, const QFont& font, int width);

}  // namespace quorvel
