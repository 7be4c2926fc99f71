/*
 * Builds a centred, scrollable column with a picture, a title, a hint and a button that opens the
 * records. The constructor only creates and arranges the widgets; refresh() fills in every text,
 * colour and icon, and runs once at the end of construction and again whenever the recorder, the
 * theme or the language changes.
 */
#include "ui/features/dashboard/empty_dashboard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/data_recorder.h"
#include "l10n/app_texts.h"
#include "ui/features/records/record_sheet.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/app_style.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/meter_glyph.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

constexpr int buttonIconSize = 18;

// Two overlapping meter badges in the accent colours: a voltmeter and, in front of it, an ammeter.
class EmptyPicture : public QWidget {
public:
    // The fixed size bounds the shifts in paintEvent(): around the centre (60, 42) the badges span
    // 5 to 59 and 70 to 114 across, and 9 to 63 and 32 to 76 down, so neither is cut off.
    explicit EmptyPicture(QWidget* parent) : QWidget(parent) { setFixedSize(120, 84); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const AppPalette& palette = appPalette(*this);
        // Converted to QRectF first, since the centre of an integer QRect is itself rounded to
        // whole pixels and would move the picture.
        const QPointF centre = QRectF(rect()).center();
        const auto square = [&](QPointF shift, double size) {
            return QRectF(centre + shift - QPointF(size / 2, size / 2), QSizeF(size, size));
        };
        MeterGlyph::paint(painter, square({-28, -6}, 54), ChannelKind::voltage,
                          qColor(palette.accentPrimary));
        MeterGlyph::paint(painter, square({32, 12}, 44), ChannelKind::current,
                          qColor(palette.accentSecondary));
    }
};

}  // namespace

EmptyDashboard::EmptyDashboard(QWidget& parent) : TransparentScrollArea("emptyDashboard", &parent) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 32, 24, 32);
    layout->setSpacing(0);
    // Together with the stretch at the end, this keeps the content in the vertical middle while
    // there is spare height; when there is none, both shrink to nothing and the area scrolls.
    layout->addStretch();
    layout->addWidget(new EmptyPicture(content), 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    title_ = new QLabel(content);
    title_->setObjectName("emptyDashboardTitle");
    title_->setFont(textFont(TextStyleRole::headlineSmall));
    title_->setAlignment(Qt::AlignHCenter);
    title_->setWordWrap(true);
    layout->addWidget(title_);
    layout->addSpacing(18);
    hint_ = new QLabel(content);
    hint_->setObjectName("emptyDashboardHint");
    hint_->setFont(textFont(TextStyleRole::bodySmall));
    hint_->setAlignment(Qt::AlignHCenter);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    // Hidden with its spacing, so that without rows the empty state stays as it was.
    recordsRow_ = new QWidget(content);
    auto* recordsLayout = new QHBoxLayout(recordsRow_);
    recordsLayout->setContentsMargins(0, 20, 0, 0);
    records_ = new QPushButton(recordsRow_);
    records_->setObjectName("emptyDashboardRecords");
    records_->setProperty("variant", "outlined");
    records_->setIconSize(QSize(buttonIconSize, buttonIconSize));
    records_->setCursor(Qt::PointingHandCursor);
    AppStyle::setButtonBox(*records_, QMargins(14, 8, 14, 8), 12);
    new PressableScale(*records_);
    recordsLayout->addWidget(records_, 0, Qt::AlignHCenter);
    connect(records_, &QPushButton::clicked, this, [this] { RecordSheet::open(*this); });
    layout->addWidget(recordsRow_);
    layout->addStretch();
    setWidget(content);

    watchModel<DataRecorder>(*this, [this] { refresh(); });
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

// Reads texts, palette and row count afresh each time, so any of the watchers can call it without
// saying what changed.
void EmptyDashboard::refresh() {
    const AppTexts& l10n = activeLocalizations(*this);
    const AppPalette& palette = appPalette(*this);
    title_->setText(qs(l10n.emptyDashboardTitle));
    setTextColor(*title_, palette.textPrimary);
    hint_->setText(qs(l10n.emptyDashboardHint));
    setTextColor(*hint_, palette.textMuted);
    const std::size_t rows = readModel<DataRecorder>(*this).records().size();
    records_->setText(qs(l10n.recordsWithCount(rows)));
    // The colour and the screen's pixel ratio are baked into the pixmap, so a new theme needs a
    // new icon, not just a repaint.
    records_->setIcon(QIcon(IconPainter::pixmap("list_alt", buttonIconSize,
                                                qColor(palette.textPrimary), devicePixelRatioF())));
    recordsRow_->setHidden(rows == 0);
    // The picture is inside the scroll area's viewport: update() of the area alone misses it.
    widget()->update();
}

}  // namespace quorvel
