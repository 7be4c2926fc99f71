/*
 * Paints a card with a status header and scrolling rows of label and value, and sizes the widget
 * to fit them. Heights are computed on demand, not stored: cardHeight() adds up header and rows
 * within the limit, rowsArea() is what the header leaves, and maximumScroll() is how far the rows
 * exceed it. A change of content or limit therefore has to go through refresh(), which resizes the
 * widget and brings the scroll offset back into range. setShown() drives opacity_, which the
 * painting reads, while event() and the fade keep the separate shadow widget in step.
 */
#include "ui/features/rail/sensor_detail_panel.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "l10n/display_texts.h"
#include "ui/features/rail/detail_panel_shadow.h"
#include "ui/features/rail/edge_fade.h"
#include "ui/features/rail/sensor_details.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

constexpr double paddingX = 14;
constexpr double paddingY = 12;
constexpr double headerDot = 8;
constexpr double headerDotGap = 7;
constexpr double nameStatusGap = 8;
constexpr double headerGap = 8;
// The value column gets the rest of the card: 272 - 2 * 14 - 72 = 172 px.
constexpr double labelWidth = 72;
constexpr double rowPadding = 2.5;
// A multiple of the size in valueFont(): 1.2 * 11 = 13.2 px per line. That 11 is written out again
// in rowHeight() and paintEvent(), so all three places have to change together.
constexpr double valueLineHeight = 1.2;
// Where the rows are cut off, they fade out over this much.
constexpr double fadeBand = 18;
// However little room there is, the card shows its header and about a row.
constexpr double minimumCardHeight = 96;
// How far one notch of a mouse wheel scrolls the rows.
constexpr double wheelNotch = 120;
constexpr double wheelStep = 40;

QFont nameFont(const QFont& base) {
    return fontAt(base, 12.5, 600);
}
QFont statusFont(const QFont& base) {
    return fontAt(base, 9.5, 500);
}
QFont labelFont(const QFont& base) {
    return fontAt(base, 10.5, 400);
}
QFont valueFont(const QFont& base) {
    return fontAt(base, 11, 400);
}

// The value in at most two lines of `width`, the second cut with an ellipsis.
QStringList valueLines(const QString& text, const QFont& font, double width) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        // The second line takes all the text that remains, not just what fits, so that
        // elidedText() has something to cut. A remainder that fits comes back unchanged.
        if (lines.size() == 1) {
            lines.append(
                QFontMetricsF(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
        } else {
            // The space at the line break still belongs to the first line; without trimming it
            // would count as part of the right-aligned text.
            lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
    }
    layout.endLayout();
    // At least one line is returned, so the row of an empty value keeps its height.
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// The taller of the label and the value's lines, plus the padding above and below: two lines give
// 2 * 1.2 * 11 + 5 = 31.4 px unless the label is taller. Measuring and painting share this, so the
// scroll range ends where the last drawn row does.
double rowHeight(const QFont& base, int valueLineCount) {
    const double label = QFontMetricsF(labelFont(base)).height();
    const double value = valueLineCount * valueLineHeight * 11;
    return std::max(label, value) + 2 * rowPadding;
}

}  // namespace

SensorDetailPanel::SensorDetailPanel(std::shared_ptr<SensorController> sensor, int reach,
                                     QWidget* parent)
    : QWidget(parent),
      sensor_(std::move(sensor)),
      reach_(reach),
      fade_(new QVariantAnimation(this)) {
    setObjectName("sensorDetailPanel");
    // Until it is shown the pointer passes through, so that it never keeps itself open.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    fade_->setDuration(static_cast<int>(fadeDuration.count()));
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    // Each step of the fade repaints the shadow as well, which does not repaint along with this
    // widget.
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toDouble();
        update();
        if (shadow_ != nullptr) {
            shadow_->update();
        }
    });
    shadow_ = new DetailPanelShadow(*this);
    refresh();
}

SensorDetailPanel::~SensorDetailPanel() {
    // The QPointer is null if the shadow has already been destroyed elsewhere, and deleting null
    // does nothing.
    delete shadow_;
}

QRect SensorDetailPanel::cardRect() const {
    return {reach_, 0, cardWidth, cardHeight()};
}

void SensorDetailPanel::setMaximumCardHeight(int height) {
    if (height != maximumCardHeight_) {
        maximumCardHeight_ = height;
        refresh();
    }
}

// Changes the opacity and whether the pointer passes through, but does not show or hide the widget
// itself: at opacity 0 it is still there and paints nothing.
void SensorDetailPanel::setShown(bool shown) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    const double target = shown ? 1.0 : 0.0;
    // A fade still running would overwrite the opacity set below. Stopping it leaves opacity_ at
    // the value it had reached.
    fade_->stop();
    if (reducedMotion(*this)) {
        opacity_ = target;
        update();
        if (shadow_ != nullptr) {
            shadow_->update();
        }
        return;
    }
    // Starting from the current opacity avoids a jump when the direction changes midway: a card
    // hidden at 0.4 fades from 0.4 to 0, again over the full duration.
    fade_->setStartValue(opacity_);
    fade_->setEndValue(target);
    fade_->start();
}

void SensorDetailPanel::refresh() {
    resize(sizeHint());
    // Keeps the reader's place where possible: the old offset is clamped only if fewer rows or a
    // taller card have made the range shorter.
    scrollTo(scroll_);
    // Needed even when size and offset stay the same, since a value may have changed within its
    // row.
    update();
}

QSize SensorDetailPanel::sizeHint() const {
    return {reach_ + cardWidth, cardHeight()};
}

// The tallest of the dot, the name and the status, each of which paintEvent() centres in this
// height.
double SensorDetailPanel::headerHeight() const {
    return std::max({headerDot, QFontMetricsF(nameFont(font())).height(),
                     QFontMetricsF(statusFont(font())).height()});
}

// Fetches and wraps the rows again on each call, so the result follows the sensor, the language
// and the font without a cache to renew. The width has to equal the one in paintEvent(), or values
// would wrap differently when drawn than when measured.
double SensorDetailPanel::rowsHeight() const {
    const AppTexts& l10n = activeLocalizations(*this);
    const double valueWidth = cardWidth - 2 * paddingX - labelWidth;
    double height = 0;
    for (const SensorDetailRow& row : sensorDetailRows(l10n, *sensor_)) {
        const auto lines = valueLines(qs(row.value), valueFont(font()), valueWidth).size();
        height += rowHeight(font(), static_cast<int>(lines));
    }
    return height;
}

int SensorDetailPanel::cardHeight() const {
    const double content = 2 * paddingY + headerHeight() + headerGap + rowsHeight();
    // The minimum wins over the limit: a limit of 50 still leaves 96 px of room. It is not a
    // minimum for the card itself, which stays shorter when its content is.
    const double room = std::max<double>(maximumCardHeight_, minimumCardHeight);
    // Rounded up, as rounding down would leave content that fits a fraction of a pixel to scroll.
    return static_cast<int>(std::ceil(std::min(content, room)));
}

QRectF SensorDetailPanel::rowsArea() const {
    // Converted before the arithmetic: QRectF::bottom() is top plus height, while QRect::bottom()
    // is one less.
    const QRectF card = cardRect();
    const double top = card.top() + paddingY + headerHeight() + headerGap;
    // The height stops at zero when a large header font leaves the rows no room.
    return {card.left() + paddingX, top, cardWidth - 2 * paddingX,
            std::max(0.0, card.bottom() - paddingY - top)};
}

// Zero when all rows fit. With 240 px of rows in an area of 180 px the last offset is 60, which
// puts the end of the last row on the area's lower edge.
double SensorDetailPanel::maximumScroll() const {
    return std::max(0.0, rowsHeight() - rowsArea().height());
}

void SensorDetailPanel::scrollTo(double offset) {
    // std::clamp() needs a lower bound no greater than the upper one, which holds because
    // maximumScroll() does not go below zero.
    const double clamped = std::clamp(offset, 0.0, maximumScroll());
    if (clamped != scroll_) {
        scroll_ = clamped;
        update();
    }
}

bool SensorDetailPanel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            // Null until the constructor has made the shadow, and again once the shadow is
            // destroyed.
            if (shadow_ != nullptr) {
                shadow_->follow();
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void SensorDetailPanel::wheelEvent(QWheelEvent* event) {
    // With nothing to scroll, the event is left for the parent. Otherwise it is accepted even at
    // either end of the range, so that the page behind does not start to move there.
    if (maximumScroll() <= 0) {
        event->ignore();
        return;
    }
    // Pixel deltas, as touchpads send them, apply unchanged. A plain wheel reports an angle
    // instead: one notch is 120 / 120 * 40 = 40 px. A positive delta means upwards, so it is
    // subtracted from the offset.
    const double delta = !event->pixelDelta().isNull()
                             ? event->pixelDelta().y()
                             : event->angleDelta().y() / wheelNotch * wheelStep;
    scrollTo(scroll_ - delta);
    event->accept();
}

void SensorDetailPanel::paintEvent(QPaintEvent*) {
    if (opacity_ <= 0) {
        return;
    }
    const AppPalette& palette = appPalette(*this);
    const AppTexts& l10n = activeLocalizations(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_);
    const QRectF card = cardRect();

    painter.setBrush(QColor::fromRgba(palette.surface));
    painter.setPen(QPen(QColor::fromRgba(palette.border), 1));
    // Half a pixel inwards, the one-pixel border covers whole pixels and stays inside the card.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);

    const SensorStatusVisual status = panelStatus(*sensor_, palette);
    const QColor statusColor = QColor::fromRgba(status.color);
    const QFont name = nameFont(font());
    const QFont statusText = statusFont(font());
    const double header = headerHeight();
    const double left = card.left() + paddingX;
    const double right = card.right() - paddingX;
    const double y = card.top() + paddingY;

    painter.setPen(Qt::NoPen);
    painter.setBrush(statusColor);
    painter.drawEllipse(QRectF(left, y + (header - headerDot) / 2, headerDot, headerDot));
    const QString statusLabel = qs(sensorStatusText(l10n, status.kind));
    // The status is measured first and keeps its full width; the name gets what is left and is cut
    // with an ellipsis.
    const double statusWidth = QFontMetricsF(statusText).horizontalAdvance(statusLabel);
    painter.setFont(statusText);
    painter.setPen(statusColor);
    painter.drawText(QRectF(right - statusWidth, y, statusWidth, header),
                     Qt::AlignVCenter | Qt::AlignRight, statusLabel);
    const double nameLeft = left + headerDot + headerDotGap;
    // With a status 40 px wide the name has 244 - 40 - 8 - 15 = 181 px. A very wide status leaves
    // zero, not a negative width.
    const double nameWidth = std::max(0.0, right - statusWidth - nameStatusGap - nameLeft);
    painter.setFont(name);
    painter.setPen(QColor::fromRgba(palette.textPrimary));
    painter.drawText(QRectF(nameLeft, y, nameWidth, header), Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(name).elidedText(
                         qs(sensorDisplayName(l10n, sensor_->info(), sensor_->alias())),
                         Qt::ElideRight, nameWidth));

    const QRectF rows = rowsArea();
    const QFont label = labelFont(font());
    const QFont value = valueFont(font());
    const double valueWidth = rows.width() - labelWidth;
    painter.save();
    // The loop draws the rows from scroll_ above the area onwards, those out of sight included.
    // The clip keeps them off the header and the bottom padding.
    painter.setClipRect(rows);
    double rowTop = rows.top() - scroll_;
    for (const SensorDetailRow& row : sensorDetailRows(l10n, *sensor_)) {
        const QStringList lines = valueLines(qs(row.value), value, valueWidth);
        const double height = rowHeight(font(), static_cast<int>(lines.size()));
        painter.setFont(label);
        painter.setPen(QColor::fromRgba(palette.textMuted));
        painter.drawText(QRectF(left, rowTop + rowPadding, labelWidth, height - 2 * rowPadding),
                         Qt::AlignLeft | Qt::AlignTop, qs(row.label));
        painter.setFont(value);
        painter.setPen(QColor::fromRgba(palette.textPrimary));
        double lineTop = rowTop + rowPadding;
        for (const QString& line : lines) {
            painter.drawText(QRectF(left + labelWidth, lineTop, valueWidth, valueLineHeight * 11),
                             Qt::AlignRight | Qt::AlignVCenter, line);
            lineTop += valueLineHeight * 11;
        }
        rowTop += height;
    }
    // Lifts the clip but not the opacity, which was set before save(), so the edge fades below are
    // as transparent as the rest of the card.
    painter.restore();

    const QColor surface = QColor::fromRgba(palette.surface);
    // At most half the area each, so that the two fades do not overlap when the rows have less
    // than 36 px.
    const double band = std::min(fadeBand, rows.height() / 2);
    // Painted over the rows in the card's own colour, an edge fades only while rows are hidden
    // beyond it: at offset 0 that can only be the lower one, in the middle both.
    if (scroll_ > 0) {
        paintEdgeFade(painter, QRectF(rows.left(), rows.top(), rows.width(), band), surface,
                      Qt::TopEdge);
    }
    if (scroll_ < maximumScroll()) {
        paintEdgeFade(painter, QRectF(rows.left(), rows.bottom() - band, rows.width(), band),
                      surface, Qt::BottomEdge);
    }
}

}  // namespace quorvel
