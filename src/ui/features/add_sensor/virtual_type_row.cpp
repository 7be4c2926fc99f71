/*
 * Builds the row for one kind of simulated sensor and keeps its add button in step with the state
 * set from outside. The row decides nothing itself: a click only runs the callback, and setState
 * then passes in whether adding is possible and whether this kind is being added. The button
 * paints itself from these two values, while refresh renews the colours and texts that depend on
 * theme, language and state.
 */
#include "ui/features/add_sensor/virtual_type_row.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/controls/small_spinner.h"
#include "ui/logic/sensor_color.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"
#include "ui/widgets/meter_glyph.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

constexpr int buttonSize = 44;

// The square add button: filled in the row's colour with a "+" in the colour drawn on it, or
// muted while it cannot add.
class AddSquare final : public QAbstractButton {
public:
    // The colour is a pointer to a palette member, not a colour value, so each paint looks it up
    // in the palette of the current theme.
    AddSquare(LiveLabel::ColorField color, QWidget* parent)
        : QAbstractButton(parent), color_(color) {
        setFixedSize(buttonSize, buttonSize);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        watchAppearance(*this);
    }

    // Kept apart from the enabled state because a button that is adding is disabled too, yet must
    // not look muted.
    bool busy = false;

protected:
    // Three looks result: enabled has the row's colour and a plus, busy has the colour without the
    // plus because the spinner lies there, and disabled but idle has both muted.
    void paintEvent(QPaintEvent*) override {
        const AppTheme& theme = readModel<ActiveTheme>(*this).theme();
        const AppPalette& palette = theme.palette();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const bool active = isEnabled() || busy;
        painter.setBrush(qColor(active ? palette.*color_ : palette.surfaceMuted));
        // The inset of 1 leaves room for the focus ring: its pen is 2 wide and centred on the
        // edge, so it reaches just to the widget's border.
        const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.drawRoundedRect(area, 14, 14);
        if (showsFocusRing(*this)) {
            painter.setPen(QPen(qColor(palette.textPrimary), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(area, 14, 14);
        }
        if (!busy) {
            IconPainter::paint(
                painter, QRectF(11, 11, 22, 22), QStringLiteral("add"),
                qColor(isEnabled() ? theme.color(color::ColorRole::onPrimary) : palette.textMuted));
        }
    }

private:
    LiveLabel::ColorField color_;
};

}  // namespace

VirtualTypeRow::VirtualTypeRow(ChannelKind kind, LiveLabel::Text title, LiveLabel::Text detail,
                               LiveLabel::ColorField buttonColor, QWidget* parent,
                               std::function<void()> onAdd)
    : QWidget(parent), kind_(kind), title_(title) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(14);
    // Starts with an invalid colour; the refresh at the end of the constructor sets the real one.
    glyph_ = new MeterGlyph(kind, 36, QColor(), this);
    layout->addWidget(glyph_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The text is moved away here; title_ holds the copy that refresh needs for the tooltip.
    auto* titleLabel = new LiveLabel(std::move(title), TextStyleRole::titleMedium,
                                     &AppPalette::textPrimary, this, LiveLabel::Lines::one);
    titleLabel->setObjectName("virtualTitle");
    texts->addWidget(titleLabel);
    auto* detailLabel = new LiveLabel(std::move(detail), TextStyleRole::bodySmall,
                                      &AppPalette::textMuted, this, LiveLabel::Lines::one);
    detailLabel->setObjectName("virtualDetail");
    texts->addWidget(detailLabel);
    layout->addLayout(texts, 1);
    auto* add = new AddSquare(buttonColor, this);
    // The member has the base type because AddSquare is local to this source. The cast in setState
    // relies on add_ never holding anything else.
    add_ = add;
    add_->setObjectName("virtualAdd");
    new PressableScale(*add_);
    spinner_ = new SmallSpinner(20, SmallSpinner::Tone::onPrimary, add_);
    // The button has no layout, so the spinner is placed by hand at (44 - 20) / 2 = 12 on both
    // axes.
    spinner_->move((buttonSize - 20) / 2, (buttonSize - 20) / 2);
    spinner_->hide();
    connect(add_, &QAbstractButton::clicked, this, [onAdd = std::move(onAdd)] { onAdd(); });
    layout->addWidget(add_, 0, Qt::AlignVCenter);
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

// The values are independent: the sheet passes false and true to the row that is adding, false and
// false to the other one meanwhile.
void VirtualTypeRow::setState(bool enabled, bool busy) {
    add_->setEnabled(enabled);
    static_cast<AddSquare*>(add_)->busy = busy;
    spinner_->setVisible(busy);
    refresh();
}

bool VirtualTypeRow::showsSpinner() const {
    // Relative to the button, so it also holds while the sheet is not on screen.
    return spinner_->isVisibleTo(add_);
}

void VirtualTypeRow::refresh() {
    glyph_->setColor(qColor(sensorColor(kind_, appPalette(*this))));
    const AppTexts& l10n = activeLocalizations(*this);
    const QString tip = add_->isEnabled()
                            ? qs(l10n.addVirtualSensorTooltip(title_(l10n).toStdString()))
                            : qs(l10n.cannotAddMore);
    add_->setToolTip(tip);
    add_->setAccessibleName(tip);
    // Needed because busy is a plain field, and changing it schedules no repaint.
    add_->update();
}

}  // namespace quorvel
