/*
 * Shows the state of the recorders in a strip of caption and buttons, and turns clicks and model
 * changes into short messages. When DataRecorder or TimedRecorder changes, a follow method first
 * compares the model with what the dock remembers from the last call and may announce something;
 * rebuild() then refreshes texts, icons and visibility from the models. A single row can be
 * counted before it is stored, so record() may leave its message to followStoredRows() by way of
 * awaitedRows_. The window's width chooses between a wide and a narrow form, kept in narrow_.
 */
#include "ui/features/records/record_dock.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "ui/features/records/record_sheet.h"
#include "ui/features/records/timed_record_dialog.h"
#include "ui/features/records/timed_record_status.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_style.h"
#include "ui/shell/compact_snack_bar.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

namespace {

constexpr int badgeSize = 40;
constexpr int buttonIconSize = 18;
constexpr double cornerRadius = 18;

}  // namespace

// The table icon on an accent-tinted square, shown where the dock is wide.
class DockBadge : public QWidget {
public:
    explicit DockBadge(QWidget* parent) : QWidget(parent) {
        setFixedSize(badgeSize, badgeSize);
        watchAppearance(*this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QColor accent = QColor::fromRgba(appPalette(*this).accentPrimary);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(multiplyAlpha(accent, 0.12));
        painter.drawRoundedRect(rect(), 12, 12);
        // An inset of 10 on each side of the 40-pixel square leaves 20 pixels for the icon.
        IconPainter::paint(painter, QRectF(rect()).adjusted(10, 10, -10, -10), "table_chart",
                           accent);
    }
};

// The dock's title over its subtitle, each one line cut with an ellipsis.
class DockCaption : public QWidget {
public:
    explicit DockCaption(QWidget* parent) : QWidget(parent) {
        // Ignored keeps the text's width out of the layout's sums: a long title is elided in
        // paintEvent() instead of widening the dock.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The texts are painted, not held by child widgets, so the layout learns of the height
        // they need only from this minimum.
        setMinimumHeight(
            static_cast<int>(titleFont().pixelSize() + subtitleFont().pixelSize() + 12));
    }

    // Repaints even when both texts are unchanged. The caption does not watch the appearance
    // itself, so a new theme reaches it through the dock's rebuild(), which ends up here.
    void setTexts(const QString& title, const QString& subtitle) {
        title_ = title;
        subtitle_ = subtitle;
        setAccessibleName(title);
        setAccessibleDescription(subtitle);
        update();
    }
    [[nodiscard]] const QString& title() const { return title_; }
    [[nodiscard]] const QString& subtitle() const { return subtitle_; }

protected:
    void paintEvent(QPaintEvent*) override {
        const AppPalette& palette = appPalette(*this);
        QPainter painter(this);
        const QFontMetricsF titleMetrics(titleFont());
        const QFontMetricsF subtitleMetrics(subtitleFont());
        const double gap = 2;
        // Centres the two lines as one block. With a height of 40 and line heights of 17 and 15,
        // top is (40 - 17 - 2 - 15) / 2 = 3, and the subtitle starts at 3 + 17 + 2 = 22.
        const double top = (height() - titleMetrics.height() - gap - subtitleMetrics.height()) / 2;
        painter.setFont(titleFont());
        painter.setPen(QColor::fromRgba(palette.textPrimary));
        painter.drawText(QRectF(0, top, width(), titleMetrics.height()), Qt::AlignLeft,
                         titleMetrics.elidedText(title_, Qt::ElideRight, width()));
        painter.setFont(subtitleFont());
        painter.setPen(QColor::fromRgba(palette.textMuted));
        painter.drawText(
            QRectF(0, top + titleMetrics.height() + gap, width(), subtitleMetrics.height()),
            Qt::AlignLeft, subtitleMetrics.elidedText(subtitle_, Qt::ElideRight, width()));
    }

private:
    [[nodiscard]] QFont titleFont() const { return fontAt(font(), 14, 600); }
    [[nodiscard]] QFont subtitleFont() const { return fontAt(font(), 12, 400); }

    QString title_;
    QString subtitle_;
};

RecordDock::RecordDock(QWidget* parent) : QWidget(parent) {
    setObjectName("recordDock");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(12);
    badge_ = new DockBadge(this);
    layout->addWidget(badge_);
    // The timed recording's controls share the title's room, which may shrink to nothing: they
    // take no width from the dock's buttons, and the narrowest window stays as narrow.
    auto* captionArea = new QWidget(this);
    captionArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* captionRow = new QHBoxLayout(captionArea);
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->setSpacing(12);
    layout->addWidget(captionArea, 1);
    caption_ = new DockCaption(captionArea);
    captionRow->addWidget(caption_, 1);
    timed_ = new QPushButton(captionArea);
    timed_->setObjectName("timedRecordButton");
    timed_->setProperty("variant", "outlined");
    timed_->setIconSize(QSize(buttonIconSize, buttonIconSize));
    timed_->setCursor(Qt::PointingHandCursor);
    AppStyle::setButtonBox(*timed_, QMargins(9, 8, 9, 8), 12);
    new PressableScale(*timed_);
    captionRow->addWidget(timed_);
    connect(timed_, &QPushButton::clicked, this, &RecordDock::openTimedRecording);
    timedStatus_ = new TimedRecordStatus(captionArea);
    // Button and status are both in the row, but rebuild() hides one of them, so they take turns
    // at the same place.
    captionRow->addWidget(timedStatus_);
    records_ = new QPushButton(this);
    records_->setObjectName("recordsButton");
    records_->setProperty("variant", "outlined");
    record_ = new QPushButton(this);
    record_->setObjectName("recordOnceButton");
    record_->setProperty("variant", "filled");
    // The order of this list is the order on screen: the records button, then the record button at
    // the right end.
    for (QPushButton* button : {records_, record_}) {
        button->setIconSize(QSize(buttonIconSize, buttonIconSize));
        button->setCursor(Qt::PointingHandCursor);
        AppStyle::setButtonBox(*button, QMargins(14, 8, 14, 8), 12);
        new PressableScale(*button);
        layout->addWidget(button);
    }
    connect(records_, &QPushButton::clicked, this, &RecordDock::openRecords);
    connect(record_, &QPushButton::clicked, this, &RecordDock::record);

    // The message comes first and the refresh second; both read the model afresh, so neither
    // depends on what the other did.
    watchModel<DataRecorder>(*this, [this] {
        followStoredRows();
        rebuild();
    });
    // The watch hands back the model, and its present state seeds timedRunning_. A run already
    // going when the dock is built is therefore announced when it ends, while one that ended
    // earlier is not.
    timedRunning_ = watchModel<TimedRecorder>(*this, [this] {
                        followTimedRecording();
                        rebuild();
                    }).isRunning();
    watchAppearance(*this, [this] { rebuild(); });
    // The buttons have no texts or icons until this first call. It builds the wide form, since
    // narrow_ stays false until a resize finds the window narrow.
    rebuild();
}

QString RecordDock::title() const {
    return caption_->title();
}

QString RecordDock::subtitle() const {
    return caption_->subtitle();
}

bool RecordDock::showsBadge() const {
    // isHidden() tells what rebuild() asked for, so the answer holds even while the window itself
    // is not on screen.
    return !badge_->isHidden();
}

// Sets everything anew instead of tracking what changed, so the watchers and resizeEvent() can
// share it. It needs the child widgets to exist and announces nothing.
void RecordDock::rebuild() {
    const AppTexts& l10n = activeLocalizations(*this);
    const AppTheme& theme = readModel<ActiveTheme>(*this).theme();
    // Counts stored rows, not rowCount(): a row still on its way to the store is not in the
    // subtitle or on the button yet.
    const std::size_t rows = readModel<DataRecorder>(*this).records().size();
    caption_->setTexts(qs(l10n.recordDockTitle),
                       qs(rows == 0 ? l10n.recordDockHint : l10n.snapshotsRecorded(rows)));
    records_->setText(qs(narrow_ ? l10n.records : l10n.recordsWithCount(rows)));
    record_->setText(qs(l10n.recordOnce));
    // The pixmap has its colour and pixel ratio baked in, so a theme change needs a new one; that
    // is why the icons are made here and not in the constructor.
    records_->setIcon(QIcon(IconPainter::pixmap("list_alt", buttonIconSize,
                                                QColor::fromRgba(theme.palette().textPrimary),
                                                devicePixelRatioF())));
    record_->setIcon(QIcon(IconPainter::pixmap(
        "add", buttonIconSize, QColor::fromRgba(theme.color(color::ColorRole::onPrimary)),
        devicePixelRatioF())));
    badge_->setHidden(narrow_);
    // The timer button shows an icon without text, so its name has to come from the tooltip and
    // the accessible name.
    const QString timedName = qs(l10n.timedRecording);
    timed_->setToolTip(timedName);
    timed_->setAccessibleName(timedName);
    timed_->setIcon(QIcon(IconPainter::pixmap("timer", buttonIconSize,
                                              QColor::fromRgba(theme.palette().textPrimary),
                                              devicePixelRatioF())));
    const bool running = readModel<TimedRecorder>(*this).isRunning();
    timed_->setHidden(running);
    timedStatus_->setNarrow(narrow_);
    timedStatus_->setHidden(!running);
}

// Finds the moment a run ends by comparing the model with the state remembered from the last call.
// Going from true to false gives ended = true once; the next call sees false to false and stays
// silent.
void RecordDock::followTimedRecording() {
    const TimedRecorder& timed = readModel<TimedRecorder>(*this);
    const bool ended = timedRunning_ && !timed.isRunning();
    // Updated before the early return, so that starts are remembered too; otherwise the end that
    // follows would go unnoticed.
    timedRunning_ = timed.isRunning();
    if (!ended || !timed.lastEnd()) {
        return;
    }
    const std::size_t rows = timed.rowsTaken();
    switch (*timed.lastEnd()) {
        case TimedRecordingEnd::stoppedByUser:
            showCompactSnackBar(*this, [rows](const AppTexts& l10n) {
                return qs(l10n.timedRecordingStopped(rows));
            });
            break;
        case TimedRecordingEnd::rowLimitReached:
            showCompactSnackBar(*this, [rows](const AppTexts& l10n) {
                return qs(l10n.timedRecordingFinished(rows));
            });
            break;
        // The two ends that cut a run short, this one and the loss of the last sensor, ask for
        // four seconds; the other two pass no duration.
        case TimedRecordingEnd::recorderFull:
            showCompactSnackBar(
                *this,
                [](const AppTexts& l10n) {
                    return qs(l10n.timedRecordingFull(DataRecorder::maxRecords));
                },
                std::chrono::seconds(4));
            break;
        case TimedRecordingEnd::lastSensorRemoved:
            showCompactSnackBar(
                *this,
                [rows](const AppTexts& l10n) { return qs(l10n.timedRecordingSensorsGone(rows)); },
                std::chrono::seconds(4));
            break;
    }
}

void RecordDock::openTimedRecording() {
    TimedRecordDialog::open(*this);
}

// Takes one row and reports the outcome: stored at once, refused because the recorder is full, or
// refused for want of readings. When the row is counted but not stored yet, the report is left to
// followStoredRows().
void RecordDock::record() {
    const AppTexts& l10n = activeLocalizations(*this);
    const DataRecorder& recorder = readModel<DataRecorder>(*this);
    std::string message;
    // Copied before the snapshot, because taking it can run followStoredRows() through the watch
    // and set the flag before the call returns. Comparing the two values tells a new failure from
    // one already announced.
    const bool failureShown = saveFailureShown_;
    if (readModel<SensorRepository>(*this).recordSnapshot()) {
        if (saveFailureShown_ && !failureShown) {
            // This row found the store failing: that message stays.
            return;
        }
        // With 4 rows stored and this one counted as the fifth, 4 < 5 holds, so the dock waits for
        // 5. A second press before then moves the goal to 6, and one message covers both rows.
        if (recorder.records().size() < recorder.rowCount()) {
            awaitedRows_ = recorder.rowCount();
            return;
        }
        message = l10n.recordedReadings(recorder.records().size());
    } else if (recorder.rowCount() >= DataRecorder::maxRecords) {
        // No row was taken. The full recorder is tested first, since the remaining case is
        // reported as a lack of readings.
        message = l10n.recorderFull(DataRecorder::maxRecords);
    } else {
        message = l10n.noReadingsToRecord;
    }
    showCompactSnackBar(*this, qs(message));
}

// Runs on changes of the recorder and handles two separate matters: a failing store, and the row
// that record() is waiting for.
void RecordDock::followStoredRows() {
    const AppTexts& l10n = activeLocalizations(*this);
    const DataRecorder& recorder = readModel<DataRecorder>(*this);
    // The flag limits a lasting failure to one message, however often the recorder changes
    // meanwhile. It drops once the failure is gone, so a later one is announced again.
    if (recorder.saveFailure() && !saveFailureShown_) {
        saveFailureShown_ = true;
        showCompactSnackBar(*this, qs(l10n.lessonNotSaved(*recorder.saveFailure())));
    } else if (!recorder.saveFailure()) {
        saveFailureShown_ = false;
    }
    if (!awaitedRows_) {
        return;
    }
    if (recorder.rowCount() < *awaitedRows_) {
        // Cleared before the row was stored.
        awaitedRows_.reset();
    } else if (recorder.records().size() >= *awaitedRows_) {
        awaitedRows_.reset();
        // The wait ends either way, but success is not claimed while the store reports a failure.
        if (!recorder.saveFailure()) {
            showCompactSnackBar(*this, qs(l10n.recordedReadings(recorder.records().size())));
        }
    }
}

void RecordDock::openRecords() {
    RecordSheet::open(*this);
}

void RecordDock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Measured on the window, not on the dock: at 719 the form is narrow, at 720 it is wide. The
    // rebuild runs just when this limit is crossed, not at every step of a resize.
    const bool narrow = window()->width() < narrowBelow;
    if (narrow != narrow_) {
        narrow_ = narrow;
        rebuild();
    }
}

void RecordDock::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(palette.border), 1));
    painter.setBrush(QColor::fromRgba(palette.surface));
    // Half a pixel of inset puts the middle of the 1-pixel outline on pixel centres; without it
    // half of the line would fall outside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                            cornerRadius);
}

}  // namespace quorvel
