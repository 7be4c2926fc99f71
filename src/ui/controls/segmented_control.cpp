/*
 * Draws a row of segments as one pill while real child buttons, which paint nothing, take the
 * input. The buttons supply geometry, focus, hover and clicks; the control's paintEvent reads that
 * state and draws fills, texts, focus ring, outline and dividers in one pass, so a change in a
 * segment must end in an update() of the control. A click only runs the owner's callback, and the
 * highlight moves when the owner calls setSelected. Texts come from label functions that refresh()
 * evaluates again for the current language.
 */
#include "ui/controls/segmented_control.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/controls/option_button.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

// One segment: a transparent option button; the control draws it.
class Segment final : public OptionButton {
public:
    explicit Segment(QWidget* parent) : OptionButton(parent) {
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(SegmentedControl::controlHeight);
    }

    [[nodiscard]] QSize sizeHint() const override {
        // Leaves 16 pixels on each side of the text, more than the 8 that paintEvent keeps free,
        // so a segment at its hinted width is not elided: a 60 pixel text hints 92 and has 76 to
        // draw in.
        return {fontMetrics().horizontalAdvance(text()) + 32, SegmentedControl::controlHeight};
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        // Far below the size hint, so that a narrow layout can squeeze the segments; paintEvent
        // then elides the text.
        return {24, SegmentedControl::controlHeight};
    }

protected:
    // Must stay empty: children are painted over their parent, so anything drawn here would cover
    // what the control has drawn.
    void paintEvent(QPaintEvent*) override {}
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::HoverEnter:
            case QEvent::HoverLeave:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                // The look of hover and focus is drawn by the parent, so the parent has to
                // repaint. This needs a parent at all times.
                parentWidget()->update();
                break;
            default:
                break;
        }
        return OptionButton::event(event);
    }
};

}  // namespace

SegmentedControl::SegmentedControl(std::vector<LiveLabel::Text> labels, QWidget* parent,
                                   std::function<void(int)> onChoose)
    : QWidget(parent), labels_(std::move(labels)) {
    setFixedHeight(controlHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        auto* segment = new Segment(this);
        segment->setFont(textFont(TextStyleRole::labelLarge));
        connect(segment, &QAbstractButton::clicked, this,
                [onChoose, index = static_cast<int>(i)] { onChoose(index); });
        // The pressed tint depends on isDown(), which changes without any event handled in
        // Segment::event.
        connect(segment, &QAbstractButton::pressed, this, [this] { update(); });
        connect(segment, &QAbstractButton::released, this, [this] { update(); });
        layout->addWidget(segment, 1);
        segments_.push_back(segment);
    }
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

void SegmentedControl::setSelected(int index) {
    // Painting uses selected_ and the buttons carry the checked state, so both are set together.
    // An index outside the row, such as the initial -1, leaves no segment highlighted.
    selected_ = index;
    for (int i = 0; i < count(); ++i) {
        segments_[static_cast<std::size_t>(i)]->setChecked(i == index);
    }
    update();
}

void SegmentedControl::setAccessibleNames(std::vector<LiveLabel::Text> names) {
    accessibleNames_ = std::move(names);
    refresh();
}

void SegmentedControl::refresh() {
    const AppTexts& l10n = activeLocalizations(*this);
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const QString text = labels_[i](l10n);
        segments_[i]->setText(text);
        // The list of names may be shorter than the row: with one name for three segments, the
        // last two are named by their texts.
        segments_[i]->setAccessibleName(i < accessibleNames_.size() ? accessibleNames_[i](l10n)
                                                                    : text);
    }
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    const AppTheme& theme = readModel<ActiveTheme>(*this).theme();
    const AppPalette& palette = theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so that the 1 pixel outline falls on whole pixels: a height of
    // 40 gives a pill of 39 and a radius of 19.5.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = pill.height() / 2;
    QPainterPath outline;
    outline.addRoundedRect(pill, radius, radius);
    // The fills below are plain rectangles; the clip rounds them off at both ends of the pill.
    painter.setClipPath(outline);
    for (int i = 0; i < count(); ++i) {
        const QAbstractButton& segment = *segments_[static_cast<std::size_t>(i)];
        const QRectF area = segment.geometry();
        std::uint32_t fill = 0;
        if (i == selected_) {
            fill = theme.color(color::ColorRole::secondaryContainer);
        }
        if (fill != 0) {
            painter.fillRect(area, qColor(fill));
        }
        // Pressed wins over hover, and either tint lies over the selection fill, so a selected
        // segment still shows it.
        if (segment.isDown()) {
            painter.fillRect(area, withAlpha(qColor(palette.textPrimary), 0.10));
        } else if (segment.underMouse()) {
            painter.fillRect(area, withAlpha(qColor(palette.textPrimary), 0.06));
        }
        painter.setFont(segment.font());
        painter.setPen(qColor(i == selected_ ? theme.color(color::ColorRole::onSecondaryContainer)
                                             : palette.textPrimary));
        painter.drawText(area.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextSingleLine,
                         segment.fontMetrics().elidedText(segment.text(), Qt::ElideRight,
                                                          static_cast<int>(area.width()) - 16));
        if (showsFocusRing(segment)) {
            painter.setPen(QPen(qColor(theme.color(color::ColorRole::primary)), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(2, 2, -2, -2));
        }
    }
    // Without this the clip would cut away the outer half of the outline's stroke.
    painter.setClipping(false);
    const QColor line = qColor(theme.color(color::ColorRole::outline));
    painter.setPen(QPen(line, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    // Starts at 1 because a divider belongs to the left edge of a segment that has a neighbour
    // there: three segments get two lines.
    for (int i = 1; i < count(); ++i) {
        const double x = segments_[static_cast<std::size_t>(i)]->geometry().left() + 0.5;
        painter.drawLine(QPointF(x, pill.top()), QPointF(x, pill.bottom()));
    }
}

void fitSegmentsToTexts(SegmentedControl& control) {
    int widest = 0;
    for (int i = 0; i < control.count(); ++i) {
        widest = std::max(widest, control.segment(i).sizeHint().width());
    }
    // The layout shares the width equally, so each segment must get the widest hint: hints of 70,
    // 92 and 80 give 3 * 92 = 276. The hints follow the texts currently set.
    control.setFixedWidth(widest * control.count());
}

}  // namespace quorvel
