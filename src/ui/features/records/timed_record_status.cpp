/*
 * Draws a timed recording as a pill, with the stop button as its child widget and the text painted
 * by hand. Changes of the recorder or the appearance lead to refresh, which formats the strings
 * and asks for a new size and a repaint; paintEvent then just picks among the stored strings.
 * sizeHint and paintEvent add up the same paddings and gaps separately, so a change in one has to
 * be made in the other, or the text is cut short or leaves a hole.
 */
#include "ui/features/records/timed_record_status.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "data/timed_recorder.h"
#include "l10n/display_texts.h"
#include "ui/controls/icon_button.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

// A 28 pixel button in a 36 pixel pill leaves 4 pixels above, below and to its right.
constexpr int pillHeight = 36;
constexpr int stopSize = 28;
// Where the dock is narrow every pixel of the pill is one less for the dock's title.
constexpr int narrowStopSize = 24;
constexpr int leftPadding = 12;
constexpr int narrowLeftPadding = 8;
constexpr int dotSize = 8;
constexpr int dotGap = 8;
constexpr int textGap = 2;

}  // namespace

TimedRecordStatus::TimedRecordStatus(QWidget* parent) : QWidget(parent) {
    setObjectName("timedRecordStatus");
    // With a fixed policy a layout uses sizeHint as the size, so a change of text or mode has to
    // call updateGeometry.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, (pillHeight - stopSize) / 2, 0);
    layout->setSpacing(0);
    // The stretch pins the button to the right edge; the space it leaves is where paintEvent
    // writes.
    layout->addStretch();
    stop_ = new IconButton(
        QStringLiteral("stop"), [](const AppTexts& l10n) { return qs(l10n.stopTimedRecording); },
        this, 18);
    stop_->setObjectName("timedRecordStop");
    stop_->setFixedSize(stopSize, stopSize);
    layout->addWidget(stop_);
    connect(stop_, &IconButton::clicked, this, [this] { readModel<TimedRecorder>(*this).stop(); });
    watchModel<TimedRecorder>(*this, [this] { refresh(); });
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

// narrow_ changes before updateGeometry because sizeHint and textWidth branch on it. The strings
// need no refresh, since refresh prepares the texts of both layouts.
void TimedRecordStatus::setNarrow(bool narrow) {
    if (narrow != narrow_) {
        narrow_ = narrow;
        const int stop = narrow ? narrowStopSize : stopSize;
        stop_->setFixedSize(stop, stop);
        layout()->setContentsMargins(0, 0, narrow ? 4 : (pillHeight - stopSize) / 2, 0);
        updateGeometry();
        update();
    }
}

void TimedRecordStatus::refresh() {
    const AppTexts& l10n = activeLocalizations(*this);
    const TimedRecorder& recorder = readModel<TimedRecorder>(*this);
    const std::string seconds = secondsNumber(recorder.interval());
    // A missing limit becomes 0, which stands for no limit from here on: 7 rows give "7", and with
    // a limit of 20 they give "7/20".
    const std::size_t limit = recorder.rowLimit().value_or(0);
    line_ =
        qs(limit == 0 ? l10n.timedRecordingStatus(seconds, recorder.rowsTaken())
                      : l10n.timedRecordingStatusWithLimit(seconds, recorder.rowsTaken(), limit));
    interval_ = qs(l10n.intervalSeconds(seconds));
    rows_ = limit == 0 ? QString::number(recorder.rowsTaken())
                       : QStringLiteral("%1/%2").arg(recorder.rowsTaken()).arg(limit);
    // The full line serves as accessible name and tooltip in the narrow layout too, where the
    // painted text says less.
    setAccessibleName(line_);
    setToolTip(line_);
    updateGeometry();
    update();
}

QString TimedRecordStatus::text() const {
    return line_;
}

QFont TimedRecordStatus::lineFont() const {
    return fontAt(font(), 13, 500);
}

QFont TimedRecordStatus::stackedFont() const {
    return fontAt(font(), 11, 500);
}

// The width is rounded up, since a fraction lost here would make paintEvent elide text that was
// meant to fit: 100.3 becomes 101. When stacked, the wider of the two lines decides.
int TimedRecordStatus::textWidth() const {
    if (narrow_) {
        const QFontMetricsF metrics(stackedFont());
        return static_cast<int>(std::ceil(
            std::max(metrics.horizontalAdvance(interval_), metrics.horizontalAdvance(rows_))));
    }
    return static_cast<int>(std::ceil(QFontMetricsF(lineFont()).horizontalAdvance(line_)));
}

QSize TimedRecordStatus::sizeHint() const {
    if (narrow_) {
        return {narrowLeftPadding + textWidth() + textGap + narrowStopSize + 4, pillHeight};
    }
    // For text 100 wide this gives 12 + 8 + 8 + 100 + 2 + 28 + 4 = 162. paintEvent then finds the
    // same 100 between x = 28 and 128, which is the button's left edge at 130 less the gap.
    return {leftPadding + dotSize + dotGap + textWidth() + textGap + stopSize +
                (pillHeight - stopSize) / 2,
            pillHeight};
}

void TimedRecordStatus::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    const QColor accent = qColor(palette.accentPrimary);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred, so the pill keeps its height if the widget is given more.
    const QRectF pill = QRectF(0, (height() - pillHeight) / 2.0, width(), pillHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(multiplyAlpha(accent, 0.12));
    painter.drawRoundedRect(pill, pillHeight / 2.0, pillHeight / 2.0);

    double x = narrow_ ? narrowLeftPadding : leftPadding;
    // Taken from the button's real position, so the text stops before it in both layouts. A widget
    // narrower than its hint gets elided text.
    const double textRight = stop_->geometry().left() - textGap;
    if (!narrow_) {
        painter.setBrush(accent);
        painter.drawEllipse(QRectF(x, pill.center().y() - dotSize / 2.0, dotSize, dotSize));
        x += dotSize + dotGap;
    }
    painter.setPen(qColor(palette.textPrimary));
    if (narrow_) {
        painter.setFont(stackedFont());
        const QFontMetricsF metrics(stackedFont());
        const double lineHeight = metrics.height();
        // The two lines meet at the pill's centre: with a line height of 14 they cover 4 to 18 and
        // 18 to 32 of its 36 pixels.
        const double top = pill.center().y() - lineHeight;
        painter.drawText(QRectF(x, top, textRight - x, lineHeight), Qt::AlignLeft,
                         metrics.elidedText(interval_, Qt::ElideRight, textRight - x));
        painter.drawText(QRectF(x, top + lineHeight, textRight - x, lineHeight), Qt::AlignLeft,
                         metrics.elidedText(rows_, Qt::ElideRight, textRight - x));
        return;
    }
    painter.setFont(lineFont());
    const QFontMetricsF metrics(lineFont());
    painter.drawText(QRectF(x, pill.top(), textRight - x, pill.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(line_, Qt::ElideRight, textRight - x));
}

}  // namespace quorvel
