/*
 * Keeps a combo box in step with a list of columns and paints its arrow and focus ring by hand.
 * Each item shows a localized label and carries the column's key as item data; selection goes
 * through that key, so positions may shift freely between calls. restyle() runs once from the
 * constructor and again through the callback given to watchAppearance, and leaves the chevron's
 * space free for paintEvent(), with arrowRoom shared by both.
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

}  // namespace

ColumnChooser::ColumnChooser(LiveLabel::Text name, QWidget* parent)
    : QComboBox(parent), name_(std::move(name)) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(chooserHeight);
    setMinimumContentsLength(8);
    // The width hint follows the minimum of 8 characters instead of the longest label, so a long
    // column name does not widen the box.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(textFont(TextStyleRole::bodyMedium));
    watchAppearance(*this, [this] { restyle(); });
    restyle();
}

void ColumnChooser::showColumns(const std::vector<SnapshotEntry>& columns, const std::string& key) {
    const AppTexts& l10n = activeLocalizations(*this);
    bool same = count() == static_cast<int>(columns.size());
    for (int i = 0; same && i < count(); ++i) {
        const SnapshotEntry& column = columns[static_cast<std::size_t>(i)];
        // Labels are compared as well as keys: after a language change the keys still match, but
        // the texts differ and the list is rebuilt.
        same = itemData(i).toString().toStdString() == column.columnKey() &&
               itemText(i).toStdString() == chartColumnLabel(l10n, column);
    }
    if (!same) {
        // Clearing and refilling move the current index by themselves; with signals blocked,
        // listeners don't take these passing states for a choice.
        const QSignalBlocker quiet(this);
        clear();
        for (const SnapshotEntry& column : columns) {
            addItem(qs(chartColumnLabel(l10n, column)), qs(column.columnKey()));
        }
    }
    // findData() gives -1 for a key that is not listed, which deselects everything, and
    // chosenKey() then returns an empty string. After a rebuild this also replaces the index that
    // addItem() left behind.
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
    // A style sheet re-polishes: it takes the theme a transition heads for, once, not every frame;
    // the chevron and the focus ring are painted and follow the transition.
    const AppPalette& palette = readModel<ActiveTheme>(*this).target().palette();
    // The first arg() call fills %1 to %4 in one pass; the second puts arrowRoom into both places
    // of %5, so text stops where the arrow strip begins.
    const QString sheet = QStringLiteral(
                              "QComboBox { background: %1; color: %2; border: 1px solid %3;"
                              " border-radius: 10px; padding: 0px %5px 0px 12px; }"
                              "QComboBox::drop-down { border: none; width: %5px; }"
                              "QComboBox::down-arrow { image: none; width: 0px; height: 0px; }"
                              "QComboBox QAbstractItemView { background: %1; color: %2;"
                              " border: 1px solid %3; outline: none; padding: 4px;"
                              " selection-background-color: %4; selection-color: %2; }")
                              .arg(cssColor(palette.surface), cssColor(palette.textPrimary),
                                   cssColor(palette.border), cssColor(palette.surfaceMuted))
                              .arg(arrowRoom);
    // Setting a sheet re-polishes the widget even when the text is the same, so an unchanged one
    // is skipped.
    if (sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
}

void ColumnChooser::paintEvent(QPaintEvent* event) {
    // The base class paints the box and its text first; the chevron and the ring must come after
    // it to lie on top.
    QComboBox::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The middle of the strip at the right edge: a box 200 wide and 36 high gives (186, 18).
    const QPointF centre(width() - arrowRoom / 2.0, height() / 2.0);
    QPainterPath chevron;
    chevron.moveTo(centre + QPointF(-4.5, -2));
    chevron.lineTo(centre + QPointF(0, 2.5));
    chevron.lineTo(centre + QPointF(4.5, -2));
    painter.setPen(
        QPen(qColor(appPalette(*this).textMuted), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
    if (showsFocusRing(*this)) {
        painter.setPen(QPen(themeColor(*this, color::ColorRole::primary), 2));
        painter.setBrush(Qt::NoBrush);
        // A pen 2 wide reaches 1 to each side of its line, so the inset of 1 keeps the whole ring
        // inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
}

}  // namespace quorvel
