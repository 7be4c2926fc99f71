/*
 * Shows the guide as a child widget that covers its window, paints the dimmed barrier itself and
 * holds a centred panel with a scrolling middle. The constructor builds the widgets without their
 * catalogue texts and records each label with a function that fetches its text. refresh() then
 * fills in texts and colours, and runs again on each theme or language change. place() works out
 * the geometry, after a text change and whenever the window is resized. The close button, "Get
 * started", Escape and a press on the barrier all end in dismiss().
 */
#include "ui/widgets/guide_dialog.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "domain/models/channel_kind.h"
#include "l10n/app_localizations.h"
#include "ui/core/active_localizations.h"
#include "ui/core/icon_painter.h"
#include "ui/core/painting.h"
#include "ui/core/watch.h"
#include "ui/logic/sensor_color.h"
#include "ui/widgets/meter_glyph.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

constexpr int panelPadding = 24;
// Windows narrower than this get an extra gap at the end of the scrolling content.
constexpr int narrowWindow = 380;

using TextOf = std::function<std::string(const AppLocalizations&)>;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A frame that paints its rounded background, and a border when it has one, in colours of the
// palette on screen.
class RoundedPanel : public QFrame {
public:
    // The colours are given as pointers to palette members and looked up at each paint, so a theme
    // change needs no more than a repaint.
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

// One numbered row of the guide. Title and text are functions, not strings, so that they can be
// fetched again in another language.
struct Step {
    const char* number;
    ChannelKind kind;
    TextOf title;
    TextOf text;
};

}  // namespace

// The order at the end matters: refresh() and place() use the widgets created above them, so they
// can run only once the whole panel is built.
GuideDialog::GuideDialog(QWidget& window) : QWidget(&window) {
    setObjectName("guideDialog");
    setFocusPolicy(Qt::StrongFocus);

    panel_ = new RoundedPanel(24, &AppPalette::surface, nullptr, this);
    panel_->setObjectName("guidePanel");
    // Keeps mouse presses that no child accepts from travelling up to the dialog, where
    // mousePressEvent() would close the guide.
    panel_->setAttribute(Qt::WA_NoMousePropagation);
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(panelPadding, 20, panelPadding, panelPadding);
    panelLayout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->addWidget(
        addText(&AppLocalizations::guideTitle, textFont(TextStyleRole::headlineSmall), false), 1);
    close_ = new QToolButton(panel_);
    close_->setObjectName("guideClose");
    close_->setProperty("variant", QStringLiteral("icon"));
    close_->setIconSize(QSize(20, 20));
    close_->setFixedSize(40, 40);
    close_->setAutoRaise(true);
    connect(close_, &QToolButton::clicked, this, &GuideDialog::dismiss);
    header->addWidget(close_, 0, Qt::AlignTop);
    // The header must stay the first item of the panel layout, the scroll area the second and the
    // spacing the third: place() reads the items at 0 and 2 by position.
    panelLayout->addLayout(header);

    body_ = new QScrollArea(panel_);
    body_->setObjectName("guideBody");
    body_->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width, so with no horizontal bar the labels wrap instead of
    // running out sideways.
    body_->setWidgetResizable(true);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bodyContent_ = new QWidget;
    auto* content = new QVBoxLayout(bodyContent_);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addSpacing(18 - 4);
    content->addWidget(
        addText(&AppLocalizations::guideLead, textFont(TextStyleRole::bodyMedium), true));
    const Step steps[] = {
        {"01", ChannelKind::voltage, &AppLocalizations::guidePowerOnTitle,
         &AppLocalizations::guidePowerOnText},
        {"02", ChannelKind::current, &AppLocalizations::guideAddDeviceTitle,
         &AppLocalizations::guideAddDeviceText},
        {"03", ChannelKind::temperature, &AppLocalizations::guideReadRecordTitle,
         &AppLocalizations::guideReadRecordText},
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
        // Created without a usable colour; refresh() sets it from the glyph's kind and the current
        // palette.
        auto* glyph = new MeterGlyph(step.kind, 42, QColor());
        glyphs_.push_back(glyph);
        layout->addWidget(glyph, 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* heading = new QHBoxLayout;
        heading->setSpacing(10);
        // The lambda below keeps its own copy of the number. It ignores the language, but lets the
        // number go through the same colour updates as the other labels.
        const std::string number = step.number;
        heading->addWidget(
            addText([number](const AppLocalizations&) { return number; }, numberFont, true), 0,
            Qt::AlignVCenter);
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
        addText(&AppLocalizations::guideTipsTitle, textFont(TextStyleRole::titleSmall), false));
    for (const TextOf& tip :
         {TextOf(&AppLocalizations::guideTipDisplayModes),
          TextOf(&AppLocalizations::guideTipSensorLimit), TextOf(&AppLocalizations::guideTipWeb)}) {
        tipsLayout->addSpacing(6);
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto* dotColumn = new QVBoxLayout;
        // Places the dot 6 to 10 pixels below the top of the row, and the stretch under it holds
        // it there when the tip wraps to more lines.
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
        addText(&AppLocalizations::guideTroubleTitle, textFont(TextStyleRole::titleSmall), false));
    content->addSpacing(6);
    content->addWidget(addText(&AppLocalizations::guideTroubleText,
                               textFont(TextStyleRole::bodySmall), true, 1.45));
    // A widget rather than layout spacing, so that place() can hide it; a hidden widget takes no
    // room in the layout.
    narrowGap_ = new QWidget(bodyContent_);
    narrowGap_->setFixedHeight(8);
    content->addWidget(narrowGap_);
    content->addStretch();
    body_->setWidget(bodyContent_);
    panelLayout->addWidget(body_, 1);

    panelLayout->addSpacing(18);
    getStarted_ = new QPushButton(panel_);
    getStarted_->setObjectName("guideGetStarted");
    getStarted_->setFont(textFont(TextStyleRole::labelLarge));
    getStarted_->setMinimumHeight(48);
    getStarted_->setCursor(Qt::PointingHandCursor);
    new PressableScale(*getStarted_, {.enabled = true, .hoverOpacity = 1.0});
    connect(getStarted_, &QPushButton::clicked, this, &GuideDialog::dismiss);
    panelLayout->addWidget(getStarted_);

    // The watch reports later changes, so the first texts and colours come from the direct call
    // that follows.
    watchAppearance(*this, [this] { refresh(); });
    refresh();

    // A child isn't told when its parent is resized, so the dialog listens to the window's events
    // to keep covering it.
    window.installEventFilter(this);
    place();

    if (!reducedMotion(*this)) {
        auto* fade = new QGraphicsOpacityEffect(this);
        // The animation has no start value of its own and begins from the opacity it finds, which
        // is this zero.
        fade->setOpacity(0);
        setGraphicsEffect(fade);
        auto* animation = new QPropertyAnimation(fade, "opacity", this);
        animation->setDuration(150);
        animation->setEndValue(1.0);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        // Removing the effect also deletes it, and the dialog is then painted directly again. The
        // animation deletes itself when it stops.
        connect(animation, &QPropertyAnimation::finished, this,
                [this] { setGraphicsEffect(nullptr); });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

// Returns a label without parent or text: the caller has to put it into a layout, which gives it a
// parent, and refresh() fills it. The recorded pointer stays good because the label then lives as
// long as the dialog.
QLabel* GuideDialog::addText(std::function<std::string(const AppLocalizations&)> text,
                             const QFont& font, bool muted, double lineHeight) {
    auto* label = new QLabel;
    label->setFont(font);
    label->setWordWrap(true);
    // A line height needs markup, so such labels show rich text. The others are fixed to plain
    // text, which keeps Qt from reading any character in them as markup.
    label->setTextFormat(lineHeight > 0 ? Qt::RichText : Qt::PlainText);
    texts_.push_back({label, std::move(text), muted, lineHeight});
    return label;
}

void GuideDialog::refresh() {
    // First: a new style sheet re-polishes the labels below it and resets their text colours.
    restyle();
    const AppLocalizations& l10n = activeLocalizations(*this);
    const AppPalette& palette = appPalette(*this);
    bool textChanged = false;
    for (const Text& text : texts_) {
        const QString plain = qs(text.text(l10n));
        const QString shown = text.lineHeight > 0 ? paragraph(plain, text.lineHeight) : plain;
        // Compares with exactly what was last set, markup included. While a theme change alone is
        // running, the texts stay equal and neither they nor the layout are touched.
        if (shown != text.label->text()) {
            text.label->setText(shown);
            textChanged = true;
        }
        setTextColor(*text.label, text.muted ? palette.textMuted : palette.textPrimary);
    }
    for (MeterGlyph* glyph : glyphs_) {
        glyph->setColor(qColor(sensorColor(glyph->kind(), palette)));
    }
    close_->setToolTip(qs(l10n.closeTooltip()));
    // The colour and the screen's pixel ratio are drawn into the pixmap, so the icon has to be
    // made again for a new palette.
    close_->setIcon(
        QIcon(IconPainter::pixmap("close", 20, qColor(palette.textMuted), devicePixelRatioF())));
    getStarted_->setText(qs(l10n.guideGetStarted()));
    // Other texts wrap to other heights, which changes the natural height of the panel.
    if (textChanged) {
        place();
    }
}

void GuideDialog::restyle() {
    // Style sheets re-polish: they take the theme a transition heads for, once, not every frame.
    const AppPalette& palette = readModel<ActiveTheme>(*this).target().palette();
    const QString bodySheet =
        QStringLiteral(
            "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
            "QScrollBar:vertical { width: 6px; background: transparent; }"
            "QScrollBar::handle:vertical { background: %1; border-radius: 3px; "
            "min-height: 24px; }"
            "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }")
            .arg(cssColor(withAlpha(palette.textMuted, 0.35)));
    // refresh() calls this on each notification, so an unchanged sheet is skipped to avoid
    // polishing the whole scroll area again.
    if (body_->styleSheet() != bodySheet) {
        body_->setStyleSheet(bodySheet);
    }
    // White on a dark accent, else black.
    const QString buttonSheet =
        QStringLiteral(
            "QPushButton { background: %1; color: %2; border: none; border-radius: 14px; "
            "padding: 14px 20px; }")
            .arg(cssColor(palette.accentPrimary), isDarkColor(palette.accentPrimary)
                                                      ? QStringLiteral("#FFFFFF")
                                                      : cssColor(0xFF000000U));
    if (getStarted_->styleSheet() != buttonSheet) {
        getStarted_->setStyleSheet(buttonSheet);
    }
}

// Runs its steps once, however often it is called. The flag is set before the signal, so a
// listener that calls dismiss() again returns at once. Listeners still find the dialog visible and
// intact. Deletion waits for the event loop because the call may come from a click signal of one
// of the dialog's own buttons.
void GuideDialog::dismiss() {
    if (closing_) {
        return;
    }
    closing_ = true;
    Q_EMIT closed();
    hide();
    deleteLater();
}

bool GuideDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) {
        place();
    }
    // The event is only observed: the base class lets it through, and the window still handles its
    // resize.
    return QWidget::eventFilter(watched, event);
}

// Accepting the event keeps the press from going on to the window underneath. The guide closes on
// the press, without waiting for the release.
void GuideDialog::mousePressEvent(QMouseEvent* event) {
    // Only presses on the barrier reach here: the panel keeps its own.
    event->accept();
    dismiss();
}

// Also receives keys that a focused child of the dialog leaves unhandled, so Escape works from the
// buttons too.
void GuideDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GuideDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Black at 140 of 255, about 55 percent, over a dark background, and at 90, about 35 percent,
    // over a light one.
    painter.fillRect(rect(), QColor(0, 0, 0, isDarkColor(appPalette(*this).background) ? 140 : 90));
}

// Covers the window and centres the panel in it. A window of 400 by 640 gives a panel 364 wide
// (400 less two insets of 18) and at most 550 high (0.86 of 640 is 550.4, below the 604 the insets
// would allow). The lower bound of 1 keeps both sizes positive in a tiny window.
void GuideDialog::place() {
    const QWidget& window = *parentWidget();
    setGeometry(window.rect());
    // Set before measuring, so that the content height below counts the gap only when it shows.
    narrowGap_->setVisible(window.width() < narrowWindow);
    const int width = std::max(1, std::min(maxWidth, window.width() - 2 * inset));
    const int maxHeight =
        std::max(1, std::min(static_cast<int>(std::floor(maxHeightShare * window.height())),
                             window.height() - 2 * inset));
    // The natural height: the fixed parts plus the whole scrolling middle at this width.
    const QMargins margins = panel_->layout()->contentsMargins();
    const int contentWidth = width - margins.left() - margins.right();
    QLayout& content = *bodyContent_->layout();
    // Wrapped labels grow taller as they get narrower, so the height has to be asked for at the
    // actual width; 364 less two margins of 24 leaves 316.
    const int middle = content.hasHeightForWidth() ? content.totalHeightForWidth(contentWidth)
                                                   : content.totalSizeHint().height();
    QLayout& panelLayout = *panel_->layout();
    // Header, spacing and button, plus the margins. The scroll area at index 1 is left out, since
    // its content was measured above.
    const int fixedParts =
        margins.top() + margins.bottom() + panelLayout.itemAt(0)->sizeHint().height() +
        panelLayout.itemAt(2)->sizeHint().height() + getStarted_->sizeHint().height();
    // When the natural height passes the limit, the scroll area is the part that gives way, and
    // its content scrolls.
    const int height = std::min(maxHeight, fixedParts + middle);
    panel_->setGeometry((window.width() - width) / 2, (window.height() - height) / 2, width,
                        height);
}

// Takes the top-level window, so the barrier covers all of it even when called with a nested
// widget. Raising puts the dialog above its siblings, and the focus lets Escape reach it. The
// window owns the dialog; the returned reference must not be used once the dialog has been
// dismissed and the event loop has deleted it.
GuideDialog& showGuideDialog(QWidget& window) {
    auto* dialog = new GuideDialog(*window.window());
    dialog->show();
    dialog->raise();
    dialog->setFocus();
    return *dialog;
}

}  // namespace quorvel
