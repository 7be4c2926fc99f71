/*
 * Fills a combo box with columns, each item holding the column's label as its text and the
 * column's key as its data, and paints the closed box itself. The caller passes the columns and
 * the wanted key to showColumns, which changes items and selection with signals blocked, and reads
 * the choice back through chosenKey. Colours take two paths: restyle hands them to the list view's
 * palette, while paintEvent reads them afresh for the box.
 */
#include "ui/features/records/column_chooser.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

#include "ui/features/records/record_chart_painter.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/app_models.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

constexpr int chooserHeight = 36;
constexpr int arrowRoom = 28;
// The text starts 12 pixels inside the border.
constexpr int textIndent = 12;

}  // namespace

ColumnChooser::ColumnChooser(LiveLabel::Text name, QWidget* parent)
    : QComboBox(parent), name_(std::move(name)) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(chooserHeight);
    setMinimumContentsLength(8);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(textFont(TextStyleRole::bodyMedium));
    watchAppearance(*this, [this] { restyle(); });
    restyle();
}

void ColumnChooser::showColumns(const std::vector<SnapshotEntry>& columns, const std::string& key) {
    const AppTexts& l10n = activeLocalizations(*this);
    // Count, keys and labels must agree in order. The labels are compared too, so a change of
    // language refills the list even when the keys stay the same.
    bool same = count() == static_cast<int>(columns.size());
    for (int i = 0; same && i < count(); ++i) {
        const SnapshotEntry& column = columns[static_cast<std::size_t>(i)];
        same = itemData(i).toString().toStdString() == column.columnKey() &&
               itemText(i).toStdString() == chartColumnLabel(l10n, column);
    }
    if (!same) {
        // Clearing and refilling move the current index, since Qt selects the first item added to
        // an empty box. Listeners must not take that for a choice.
        const QSignalBlocker quiet(this);
        clear();
        for (const SnapshotEntry& column : columns) {
            addItem(qs(chartColumnLabel(l10n, column)), qs(column.columnKey()));
        }
    }
    // Looked up after the refill, which may have moved the index. An unknown key gives -1, which
    // clears the selection and makes chosenKey return an empty string.
    const int index = findData(qs(key));
    if (index != currentIndex()) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
}

std::string ColumnChooser::chosenKey() const {
    return currentIndex() < 0 ? std::string() : currentData().toString().toStdString();
}

void ColumnChooser::restyle() {
    const QString name = name_(activeLocalizations(*this));
    setAccessibleName(name);
    setToolTip(name);
    // The open list is Qt's own view: it draws from its palette, in the theme a transition heads
    // for. The closed box is painted below and follows the transition.
    const AppPalette& palette = readModel<ActiveTheme>(*this).target().palette();
    QPalette list = view()->palette();
    list.setColor(QPalette::Base, qColor(palette.surface));
    list.setColor(QPalette::Window, qColor(palette.surface));
    list.setColor(QPalette::Text, qColor(palette.textPrimary));
    list.setColor(QPalette::Highlight, qColor(palette.surfaceMuted));
    list.setColor(QPalette::HighlightedText, qColor(palette.textPrimary));
    // A restyle that changes only the name leaves the view's palette alone.
    if (list != view()->palette()) {
        view()->setPalette(list);
    }
}

// The width does not depend on the labels, so new columns do not change the layout. With an x of 7
// pixels it is 8 * 7 + 12 + 28 + 2 = 98.
QSize ColumnChooser::sizeHint() const {
    // Room for eight characters, the padding, the chevron and the border.
    return {minimumContentsLength() * fontMetrics().horizontalAdvance(QLatin1Char('x')) +
                textIndent + arrowRoom + 2,
            chooserHeight};
}

// The hint is also the least size, so a layout does not squeeze the box below its eight
// characters.
QSize ColumnChooser::minimumSizeHint() const {
    return sizeHint();
}

void ColumnChooser::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    paintBox(painter, rect(), 10, qColor(palette.surface), 1, qColor(palette.border));
    painter.setPen(qColor(palette.textPrimary));
    // A long column name is cut off a chevron's room before the chevron.
    const QRect text = rect().adjusted(1 + textIndent, 1, -1 - arrowRoom, -1);
    painter.save();
    // In a box 200 wide the text area is 158 pixels from x 13, and the clip keeps the first 130.
    // The restore must come before the chevron, which lies outside the clip.
    painter.setClipRect(text.adjusted(0, 0, -arrowRoom, 0));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, currentText());
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() - arrowRoom / 2.0, height() / 2.0);
    QPainterPath chevron;
    chevron.moveTo(centre + QPointF(-4.5, -2));
    chevron.lineTo(centre + QPointF(0, 2.5));
    chevron.lineTo(centre + QPointF(4.5, -2));
    painter.setPen(
        QPen(qColor(palette.textMuted), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
    if (showsFocusRing(*this)) {
        painter.setPen(QPen(themeColor(*this, color::ColorRole::primary), 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide, so an inset of one pixel keeps the whole stroke inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
}

}  // namespace quorvel
