/*
 * Builds the guide as a fixed header, a scrolling middle and a fixed button, and opens it on a
 * modal layer. Labels are created empty through addText(), which records how to fetch each text;
 * refresh() later fills and colours them all for the current language and theme. Closing goes
 * through the layer, whose signal is passed on as the dialog's own. The height the dialog asks for
 * depends on its width, so changes of text or of the narrow gap invalidate the layout.
 */
#include "ui/features/guide/guide_dialog.h"

#include "ui/controls/transparent_scroll_area.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <utility>

#include "domain/models/channel_kind.h"
#include "l10n/app_texts.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/logic/sensor_color.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_style.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/meter_glyph.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

constexpr int panelPadding = 24;
// Windows narrower than this get a little extra room at the end of the scrolling middle: 379 does,
// 380 does not.
constexpr int narrowWindow = 380;

using TextOf = std::function<std::string_view(const AppTexts&)>;

// A frame that paints its rounded background, and a border when it has one, in colours of the
// palette on screen.
class RoundedPanel : public QFrame {
public:
    // Takes pointers to palette members instead of colours, so each paint looks up the current
    // palette and a theme change needs no new values here. A null border means none is drawn.
    RoundedPanel(double radius, std::uint32_t AppPalette::*fill,
                 std::uint32_t AppPalette::*border = nullptr, QWidget* parent = nullptr)
        : QFrame(parent), radius_(radius), fill_(fill), border_(border) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AppPalette& palette = appPalette(*this);
        QRectF box(rect());
        if (border_ != nullptr) {
            // A one-pixel line centred half a pixel inside, as a style sheet border draws it.
            painter.setPen(QPen(qColor(palette.*border_), 1));
            box.adjust(0.5, 0.5, -0.5, -0.5);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(qColor(palette.*fill_));
        painter.drawRoundedRect(box, radius_ - (border_ != nullptr ? 0.5 : 0), radius_);
    }

private:
    double radius_;
    std::uint32_t AppPalette::*fill_;
    std::uint32_t AppPalette::*border_;
};

// A 4-pixel round dot that leads a tip.
class HintDot : public QWidget {
public:
    explicit HintDot(QWidget* parent) : QWidget(parent) { setFixedSize(4, 4); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(appPalette(*this).textMuted));
        painter.drawEllipse(QRectF(0, 0, 4, 4));
    }
};

// One numbered step of the guide. The kind selects the glyph and, through refresh(), its colour;
// the texts are kept as functions so that they can be fetched again in another language.
struct Step {
    const char* number;
    ChannelKind kind;
    TextOf title;
    TextOf text;
};

}  // namespace

// `parent` must not be null, because the width of its window decides below whether the narrow gap
// is shown.
GuideDialog::GuideDialog(QWidget* parent) : QWidget(parent) {
    setObjectName("guideDialog");
    auto* panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(panelPadding, 20, panelPadding, panelPadding);
    panelLayout->setSpacing(0);

    // The order of items in the panel's layout matters: header, scrolling body, spacing, button.
    // heightForWidth() addresses the header and the spacing by their positions 0 and 2, so an item
    // inserted before them changes its result.
    auto* header = new QHBoxLayout;
    header->addWidget(addText(&AppTexts::guideTitle, textFont(TextStyleRole::headlineSmall), false),
                      1);
    close_ = new IconButton(
        "close", [](const AppTexts& l10n) { return qs(l10n.closeTooltip); }, this);
    close_->setObjectName("guideClose");
    connect(close_, &IconButton::clicked, this, &GuideDialog::dismiss);
    header->addWidget(close_, 0, Qt::AlignTop);
    panelLayout->addLayout(header);

    body_ = new TransparentScrollArea("guideBody", this);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AppStyle::setScrollThumbMinimum(*body_->verticalScrollBar(), 24);
    bodyContent_ = new QWidget;
    auto* content = new QVBoxLayout(bodyContent_);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addSpacing(18 - 4);
    content->addWidget(addText(&AppTexts::guideLead, textFont(TextStyleRole::bodyMedium), true));
    // The texts are given as pointers to members of AppTexts; std::function applies such a pointer
    // to the object it is called with, so no lambda is needed.
    const Step steps[] = {
        {"01", ChannelKind::voltage, &AppTexts::guidePowerOnTitle, &AppTexts::guidePowerOnText},
        {"02", ChannelKind::current, &AppTexts::guideAddDeviceTitle, &AppTexts::guideAddDeviceText},
        {"03", ChannelKind::temperature, &AppTexts::guideReadRecordTitle,
         &AppTexts::guideReadRecordText},
    };
    const QFont numberFont = withLetterSpacing(textFont(TextStyleRole::labelSmall), 1.4);
    // Between the title styles of the scale.
    const QFont stepTitleFont = withPixelSize(textFont(TextStyleRole::titleMedium), 15);
    for (const Step& step : steps) {
        content->addSpacing(18);
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(14);
        // Starts with an invalid colour, which refresh() replaces with the one for the glyph's
        // kind before the constructor returns.
        auto* glyph = new MeterGlyph(step.kind, 42, QColor());
        glyphs_.push_back(glyph);
        layout->addWidget(glyph, 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* heading = new QHBoxLayout;
        heading->setSpacing(10);
        // The view points at a string literal, so the callback may keep it after the array of
        // steps is gone.
        const std::string_view number = step.number;
        heading->addWidget(addText([number](const AppTexts&) { return number; }, numberFont, true),
                           0, Qt::AlignVCenter);
        heading->addWidget(addText(step.title, stepTitleFont, false), 1, Qt::AlignVCenter);
        column->addLayout(heading);
        column->addWidget(addText(step.text, textFont(TextStyleRole::bodySmall), true, 1.45));
        layout->addLayout(column, 1);
        content->addWidget(row);
    }
    content->addSpacing(18);

    auto* tips = new RoundedPanel(16, &AppPalette::surfaceMuted, &AppPalette::border);
    tips->setObjectName("guideTips");
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->setContentsMargins(16, 16, 16, 16);
    tipsLayout->setSpacing(0);
    tipsLayout->addWidget(
        addText(&AppTexts::guideTipsTitle, textFont(TextStyleRole::titleSmall), false));
    for (const TextOf& tip :
         {TextOf(&AppTexts::guideTipDisplayModes), TextOf(&AppTexts::guideTipSensorLimit),
          TextOf(&AppTexts::guideTipWired)}) {
        tipsLayout->addSpacing(6);
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto* dotColumn = new QVBoxLayout;
        // The top margin moves the 4-pixel dot down beside the tip's first line, and the stretch
        // below keeps it there when the tip wraps.
        dotColumn->setContentsMargins(0, 6, 0, 0);
        dotColumn->addWidget(new HintDot(row));
        dotColumn->addStretch();
        layout->addLayout(dotColumn);
        layout->addWidget(addText(tip, textFont(TextStyleRole::bodySmall), true, 1.45), 1);
        tipsLayout->addWidget(row);
    }
    content->addWidget(tips);

    content->addSpacing(16);
    content->addWidget(
        addText(&AppTexts::guideTroubleTitle, textFont(TextStyleRole::titleSmall), false));
    content->addSpacing(6);
    content->addWidget(
        addText(&AppTexts::guideTroubleText, textFont(TextStyleRole::bodySmall), true, 1.45));
    narrowGap_ = new QWidget(bodyContent_);
    narrowGap_->setFixedHeight(8);
    narrowGap_->setVisible(parent->window()->width() < narrowWindow);
    content->addWidget(narrowGap_);
    content->addStretch();
    body_->setWidget(bodyContent_);
    panelLayout->addWidget(body_, 1);

    panelLayout->addSpacing(18);
    getStarted_ = new LiveButton(
        LiveButton::Role::filled, [](const AppTexts& l10n) { return qs(l10n.guideGetStarted); },
        this);
    getStarted_->setObjectName("guideGetStarted");
    getStarted_->setMinimumHeight(48);
    new PressableScale(*getStarted_, {.enabled = true, .hoverOpacity = 1.0});
    connect(getStarted_, &LiveButton::clicked, this, &GuideDialog::dismiss);
    panelLayout->addWidget(getStarted_);

    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

// The label has no parent yet, so the caller must put it into a layout, which gives it one. A line
// height above 0 makes the text rich, as paragraph() formats it; otherwise it is plain, so that no
// character is taken for markup. The entry in `texts_` is what lets refresh() reach the label.
QLabel* GuideDialog::addText(std::function<std::string_view(const AppTexts&)> text,
                             const QFont& font, bool muted, double lineHeight) {
    auto* label = new QLabel;
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextFormat(lineHeight > 0 ? Qt::RichText : Qt::PlainText);
    texts_.push_back({label, std::move(text), muted, lineHeight});
    return label;
}

void GuideDialog::refresh() {
    const AppTexts& l10n = activeLocalizations(*this);
    const AppPalette& palette = appPalette(*this);
    bool textChanged = false;
    for (const Text& text : texts_) {
        const QString plain = qs(text.text(l10n));
        const QString shown = text.lineHeight > 0 ? paragraph(plain, text.lineHeight) : plain;
        // Compared in the form that is set, markup included. A change of theme alone therefore
        // only recolours the labels and does not make the layout measure everything again.
        if (shown != text.label->text()) {
            text.label->setText(shown);
            textChanged = true;
        }
        setTextColor(*text.label, text.muted ? palette.textMuted : palette.textPrimary);
    }
    for (MeterGlyph* glyph : glyphs_) {
        glyph->setColor(qColor(sensorColor(glyph->kind(), palette)));
    }
    if (textChanged) {
        // The layer sizes the panel to the new texts.
        layout()->invalidate();
    }
}

// Valid only while the dialog has a parent, since the pointer is not checked.
QWidget& GuideDialog::panel() const {
    return *parentWidget();
}

// Does nothing while the dialog is not on a modal layer.
void GuideDialog::dismiss() {
    if (ModalLayer* layer = ModalLayer::of(*this)) {
        layer->close();
    }
}

// Adds up the height at which the middle need not scroll. The scroll area's own hint is left out
// and the height of its content used instead. At a width of 400 the side margins of 24 leave 352
// for wrapping the content; the vertical margins of 20 and 24 add 44, then come the header, the
// 18-pixel spacing and the button. The layout's own spacing is 0, so nothing is missing between
// the items.
int GuideDialog::heightForWidth(int width) const {
    // The fixed parts and the whole scrolling middle at this width.
    const QMargins margins = layout()->contentsMargins();
    const int contentWidth = width - margins.left() - margins.right();
    QLayout& content = *bodyContent_->layout();
    const int middle = content.hasHeightForWidth() ? content.totalHeightForWidth(contentWidth)
                                                   : content.totalSizeHint().height();
    const QLayout& whole = *layout();
    return margins.top() + margins.bottom() + whole.itemAt(0)->sizeHint().height() +
           whole.itemAt(2)->sizeHint().height() + getStarted_->sizeHint().height() + middle;
}

void GuideDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool narrow = window()->width() < narrowWindow;
    // Asks whether the gap would show if its parent did, which has a meaningful answer even while
    // the dialog is hidden. Acting only on a difference keeps ordinary resizes from invalidating
    // the layout each time.
    if (narrowGap_->isVisibleTo(bodyContent_) != narrow) {
        narrowGap_->setVisible(narrow);
        layout()->invalidate();
    }
}

void GuideDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing on the layer polishes the labels again, which resets their colours.
    refresh();
}

GuideDialog& showGuideDialog(QWidget& from) {
    auto* guide = new GuideDialog(from.window());
    // The layer is told not to scroll the content because the dialog scrolls its own middle, which
    // keeps the header and the button in view. The vertical reserve is one inset above and one
    // below.
    ModalLayer& layer = ModalLayer::open(from, guide,
                                         {.kind = ModalLayer::Kind::dialog,
                                          .maxWidth = GuideDialog::maxWidth,
                                          .inset = GuideDialog::inset,
                                          .verticalReserve = 2 * GuideDialog::inset,
                                          .maxHeightShare = GuideDialog::maxHeightShare,
                                          .scrollContent = false});
    // With the guide as the receiver, Qt drops the connection when either object is destroyed.
    QObject::connect(&layer, &ModalLayer::closed, guide, &GuideDialog::closed);
    return *guide;
}

}  // namespace quorvel
