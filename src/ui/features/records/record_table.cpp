/*
 * Shows the recorder's rows in pages, the last recorded first, or an empty state when there are
 * none. rebuild() turns the current page into ready texts in shown_, and the grid paints from a
 * reference to that same object, so painting does no lookups in the recorder. Changes of the
 * recorder, the appearance and the page all lead to rebuild(), which also corrects page_, sizes
 * the grid and refreshes the footer. Headers, values and column positions are matched by index,
 * with the time as column 0.
 */
#include "ui/features/records/record_table.h"

#include "ui/controls/transparent_scroll_area.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "data/data_recorder.h"
#include "data/export/csv_text.h"
#include "data/export/local_time.h"
#include "l10n/display_texts.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_label.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

QString clockTime(std::chrono::system_clock::time_point time) {
    const LocalDateTime local = toLocalDateTime(time);
    // Two digits each give 8 characters and the closing zero, as in 09:05:07, well within 16.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.hour, local.minute, local.second);
    return QString::fromLatin1(text);
}

// The painted grid of one page.
class RecordGrid final : public QWidget {
public:
    // Keeps a reference, not a copy: the page must outlive the grid, and whoever changes it must
    // call update() for the change to be seen.
    RecordGrid(const RecordTable::Page& page, QWidget* parent) : QWidget(parent), page_(page) {
        setObjectName("recordGrid");
        watchAppearance(*this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const AppPalette& palette = appPalette(*this);
        QPainter painter(this);
        // The first header is the time, so the value columns number one less. A page not filled
        // yet has no headers and gives -1, which ends the painting.
        const int columns = static_cast<int>(page_.headers.size()) - 1;
        if (columns < 0) {
            return;
        }
        // Space beyond what the columns need is shared by the value columns.
        const int spare = std::max(
            0, width() - RecordTable::timeColumnWidth - RecordTable::columnWidth * columns);
        const auto at = [](int column) { return static_cast<std::size_t>(column); };
        std::vector<int> lefts{0};
        std::vector<int> widths{RecordTable::timeColumnWidth};
        for (int column = 0; column < columns; ++column) {
            lefts.push_back(lefts.back() + widths.back());
            // The remainder goes to the first columns one pixel at a time, so nothing is left over
            // at the right edge. With 11 spare pixels and 3 columns, 11 / 3 = 3 and 11 % 3 = 2,
            // which adds 4, 4 and 3.
            widths.push_back(RecordTable::columnWidth + spare / std::max(1, columns) +
                             (column < spare % std::max(1, columns) ? 1 : 0));
        }
        const QFont headerFont = textFont(TextStyleRole::titleSmall);
        const QFont cellFont = textFont(TextStyleRole::bodyMedium);
        painter.setFont(headerFont);
        painter.setPen(qColor(palette.textPrimary));
        const QFontMetrics headerMetrics(headerFont);
        for (int column = 0; column <= columns; ++column) {
            // The cap holds header lines to headerMaxWidth even where spare space has made the
            // column wider.
            const int textWidth = std::min(RecordTable::headerMaxWidth,
                                           widths[at(column)] - 2 * RecordTable::cellPadding);
            const QStringList lines =
                twoLineHeader(page_.headers[column], headerFont, std::max(1, textWidth));
            const int block = headerMetrics.lineSpacing() * static_cast<int>(lines.size());
            // Centres one or two lines as a block. In a header 48 high with a line spacing of 18,
            // two lines start at (48 - 36) / 2 = 6 and a single one at 15.
            int y = (RecordTable::headerHeight - block) / 2;
            for (const QString& line : lines) {
                painter.drawText(QRect(lefts[at(column)] + RecordTable::cellPadding, y, textWidth,
                                       headerMetrics.lineSpacing()),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
                y += headerMetrics.lineSpacing();
            }
        }
        // The rule takes the header's last pixel row, so the first data row can start exactly at
        // headerHeight. The row rules below work the same way.
        painter.fillRect(QRect(0, RecordTable::headerHeight - 1, width(), 1),
                         qColor(palette.border));
        painter.setFont(cellFont);
        const QFontMetrics cellMetrics(cellFont);
        for (std::size_t row = 0; row < page_.times.size(); ++row) {
            const int top =
                RecordTable::headerHeight + static_cast<int>(row) * RecordTable::rowHeight;
            // Paints one cell, eliding its text to the column's inner width so that it cannot run
            // into the next column.
            const auto cell = [&](int column, const QString& text, std::uint32_t color) {
                const QRect area(lefts[at(column)] + RecordTable::cellPadding, top,
                                 widths[at(column)] - 2 * RecordTable::cellPadding,
                                 RecordTable::rowHeight);
                painter.setPen(qColor(color));
                painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                 cellMetrics.elidedText(text, Qt::ElideRight, area.width()));
            };
            cell(0, page_.times[row], palette.textPrimary);
            for (int column = 0; column < columns; ++column) {
                // Value column 0 is grid column 1, hence the shift in the call below. A row
                // without this reading gets a muted dash, which keeps it apart from a measured
                // zero.
                const std::optional<QString>& value = page_.values[row][at(column)];
                cell(column + 1, value.value_or(QStringLiteral("—")),
                     value ? palette.textPrimary : palette.textMuted);
            }
            painter.fillRect(QRect(0, top + RecordTable::rowHeight - 1, width(), 1),
                             qColor(palette.border));
        }
    }

private:
    const RecordTable::Page& page_;
};

// An outlined table icon above the two lines that say there is nothing yet.
QWidget* emptyState(QWidget* parent) {
    auto* state = new QWidget(parent);
    state->setObjectName("recordsEmpty");
    auto* layout = new QVBoxLayout(state);
    layout->setSpacing(8);
    layout->addStretch();
    auto* icon = new QLabel(state);
    icon->setFixedSize(48, 48);
    icon->setAlignment(Qt::AlignCenter);
    // The pixmap carries the theme's colour, so it is made again when the appearance changes; the
    // call after the watch makes the first one.
    const auto paintIcon = [icon] {
        icon->setPixmap(IconPainter::pixmap(QStringLiteral("table_chart"), 44,
                                            qColor(appPalette(*icon).textMuted),
                                            icon->devicePixelRatioF()));
    };
    watchAppearance(*icon, paintIcon);
    paintIcon();
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.noRecordsYet); },
                                TextStyleRole::titleMedium, &AppPalette::textPrimary, state);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* hint = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.noRecordsHint); },
                               TextStyleRole::bodySmall, &AppPalette::textMuted, state);
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);
    layout->addStretch();
    return state;
}

}  // namespace

// Wraps the text at `width` and returns at most two lines. The whole text is laid out first,
// because the second line needs an ellipsis just when a third exists.
QStringList twoLineHeader(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    int secondStart = -1;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        // The width has to be set before the line's start and length are read, since it decides
        // where the line breaks.
        line.setLineWidth(width);
        if (lines.size() == 1) {
            // One finished line in the list means that the current one is the second; its start is
            // kept for joining the remainder.
            secondStart = line.textStart();
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (lines.size() <= 2) {
        return lines;
    }
    // Joins everything from the second line on and elides it once. If "Relative humidity indoors"
    // breaks into three words, the result is "Relative" and as much of "humidity indoors" as fits,
    // with an ellipsis.
    const QString rest = text.mid(secondStart).trimmed();
    return {lines.front(), QFontMetrics(font).elidedText(rest, Qt::ElideRight, width)};
}

// The recorder is looked up once through the parent and kept by reference, so the table stays with
// it for life and the recorder must outlive the table.
RecordTable::RecordTable(QWidget* parent)
    : QWidget(parent), recorder_(readModel<DataRecorder>(*parent)) {
    setObjectName("recordTable");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    emptyState_ = emptyState(this);
    layout->addWidget(emptyState_, 1);

    tableArea_ = new QWidget(this);
    auto* tableLayout = new QVBoxLayout(tableArea_);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->setSpacing(0);
    scroller_ = new TransparentScrollArea("recordScroller", tableArea_);
    scroller_->setFocusPolicy(Qt::NoFocus);
    // The grid receives the member shown_ itself while it is still empty; rebuild() fills it at
    // the end of the constructor.
    grid_ = new RecordGrid(shown_, scroller_);
    scroller_->setWidget(grid_);
    tableLayout->addWidget(scroller_, 1);

    footer_ = new QHBoxLayout;
    footer_->setContentsMargins(0, 8, 0, 0);
    footer_->setSpacing(4);
    // The stretch pushes the page controls to the right and leaves the left end free for
    // setFooterLead().
    footer_->addStretch();
    pageRows_ = new LiveLabel(
        [this](const AppTexts& l10n) {
            // Works out the range from page_ when the label asks for it. If rowsPerPage were 10,
            // page 2 of 23 rows would have first = 20 and read 21 to 23 of 23.
            const auto count = recorder_.records().size();
            const auto first = static_cast<std::size_t>(page_) * rowsPerPage;
            return qs(l10n.pageRows(first + 1, std::min(count, first + rowsPerPage), count));
        },
        TextStyleRole::bodySmall, &AppPalette::textMuted, tableArea_, LiveLabel::Lines::one);
    pageRows_->setObjectName("pageRows");
    footer_->addWidget(pageRows_);
    footer_->addSpacing(12);
    previous_ = new IconButton(
        QStringLiteral("chevron_left"), [](const AppTexts& l10n) { return qs(l10n.previousPage); },
        tableArea_, 24);
    previous_->setObjectName("previousPage");
    // No bounds test is needed here or at the next button, because setPage() clamps.
    connect(previous_, &IconButton::clicked, this, [this] { setPage(page_ - 1); });
    footer_->addWidget(previous_);
    next_ = new IconButton(
        QStringLiteral("chevron_right"), [](const AppTexts& l10n) { return qs(l10n.nextPage); },
        tableArea_, 24);
    next_->setObjectName("nextPage");
    connect(next_, &IconButton::clicked, this, [this] { setPage(page_ + 1); });
    footer_->addWidget(next_);
    // The footer was created without a parent and gets its owner here.
    tableLayout->addLayout(footer_);
    layout->addWidget(tableArea_, 1);

    watchModel<DataRecorder>(*this, [this] { rebuild(); });
    watchAppearance(*this, [this] { rebuild(); });
    rebuild();
}

int RecordTable::pageCount() const {
    const auto count = static_cast<int>(recorder_.records().size());
    // Rounds up: at 10 rows a page, 20 rows give 29 / 10 = 2 pages and 21 give 30 / 10 = 3. An
    // empty recorder counts as one page, which keeps the upper bound of the clamps at 0 instead of
    // -1, where std::clamp would be undefined.
    return std::max(1, (count + rowsPerPage - 1) / rowsPerPage);
}

void RecordTable::setPage(int page) {
    page_ = std::clamp(page, 0, pageCount() - 1);
    rebuild();
}

int RecordTable::neededWidth() const {
    return timeColumnWidth + columnWidth * static_cast<int>(recorder_.columns().size());
}

bool RecordTable::showsEmptyState() const {
    return !emptyState_->isHidden();
}

// Puts the widget before the stretch, at the left end. Its new parent is the table area, so it
// disappears with the rows when the empty state shows.
void RecordTable::setFooterLead(QWidget& widget) {
    widget.setParent(tableArea_);
    footer_->insertWidget(0, &widget);
}

void RecordTable::rebuild() {
    // Rows may have been cleared since the last call, so the page is brought back into range
    // before anything is computed from it.
    page_ = std::clamp(page_, 0, pageCount() - 1);
    const std::vector<SnapshotRecord>& records = recorder_.records();
    const std::vector<SnapshotEntry>& columns = recorder_.columns();
    const AppTexts& l10n = activeLocalizations(*this);
    emptyState_->setVisible(records.empty());
    tableArea_->setVisible(!records.empty());

    // Emptied in place: the grid's reference goes on pointing at this object.
    shown_ = {};
    shown_.headers.append(qs(l10n.timeHeader));
    for (const SnapshotEntry& column : columns) {
        shown_.headers.append(
            qs(snapshotColumnLabel(l10n, column) + " (" + column.unitSymbol + ")"));
    }
    const std::size_t count = records.size();
    const std::size_t first = static_cast<std::size_t>(page_) * rowsPerPage;
    for (std::size_t i = first; i < std::min(count, first + rowsPerPage); ++i) {
        // Counts from the end to put the last row on top. With 23 rows, i = 0 reads records[22]
        // and i = 22 reads records[0]; i stays below count, so the unsigned subtraction cannot
        // wrap.
        const SnapshotRecord& record = records[count - 1 - i];
        shown_.times.push_back(clockTime(record.time));
        std::vector<std::optional<QString>> values;
        for (const SnapshotEntry& column : columns) {
            // Matched by sensor and channel rather than by position, as a row need not hold an
            // entry for each column. A missing one becomes an empty optional, so the values stay
            // lined up with the headers.
            const auto entry = std::find_if(record.entries.begin(), record.entries.end(),
                                            [&](const SnapshotEntry& candidate) {
                                                return candidate.sensorId == column.sensorId &&
                                                       candidate.channelId == column.channelId;
                                            });
            values.push_back(entry == record.entries.end()
                                 ? std::nullopt
                                 : std::optional(qs(csvValueCell(entry->value, entry->decimals))));
        }
        shown_.values.push_back(std::move(values));
    }
    // A narrower grid would squeeze the columns below columnWidth. The height follows the rows on
    // this page, so a short last page leaves no blank rows.
    grid_->setMinimumWidth(neededWidth());
    grid_->setFixedHeight(headerHeight + static_cast<int>(shown_.times.size()) * rowHeight);
    grid_->setAccessibleName(qs(l10n.records));
    grid_->update();
    // The label's text depends on page_ and the row count, and a change of page alone does not
    // notify it.
    pageRows_->refresh();
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < pageCount());
}

}  // namespace quorvel
