#include "ui/widgets/guide_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/models/channel_kind.h"
#include "l10n/app_localizations.h"
#include "ui/core/active_localizations.h"
#include "ui/core/active_theme.h"
#include "ui/core/icon_painter.h"
#include "ui/core/qt_theme.h"
#include "ui/core/sensor_color.h"
#include "ui/features/sheets/modal_layer.h"
#include "ui/widgets/meter_glyph.h"
#include "ui/widgets/pressable_scale.h"
#include "ui/widgets/widget_style.h"

namespace quorvel {
namespace {

constexpr int panelPadding = 24;
constexpr int narrowWindow = 380;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* textLabel(const QString& text, const QFont& font, std::uint32_t color,
                  double lineHeight = 0, QWidget* parent = nullptr) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setWordWrap(true);
    if (lineHeight > 0) {
        label->setTextFormat(Qt::RichText);
        label->setText(paragraph(text, lineHeight));
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
    return label;
}

// A 4-pixel round dot that leads a tip.
class HintDot : public QWidget {
public:
    HintDot(std::uint32_t color, QWidget* parent) : QWidget(parent), color_(color) {
        setFixedSize(4, 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(color_));
        painter.drawEllipse(QRectF(0, 0, 4, 4));
    }

private:
    std::uint32_t color_;
};

struct Step {
    const char* number;
    ChannelKind kind;
    std::string title;
    std::string text;
};

QWidget* guideStep(const Step& step, const AppPalette& palette, const QFont& base) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(
        new MeterGlyph(step.kind, 42, QColor::fromRgba(sensorColor(step.kind, palette))), 0,
        Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(textLabel(step.number, fontAt(base, 11, 600, 1.4), palette.textMuted), 0,
                       Qt::AlignVCenter);
    auto* title = textLabel(qs(step.title), fontAt(base, 15, 600), palette.textPrimary);
    heading->addWidget(title, 1, Qt::AlignVCenter);
    column->addLayout(heading);
    column->addWidget(textLabel(qs(step.text), fontAt(base, 12, 400), palette.textMuted, 1.45));
    layout->addLayout(column, 1);
    return row;
}

QWidget* hintLine(const std::string& text, const AppPalette& palette, const QFont& base) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* dotColumn = new QVBoxLayout;
    dotColumn->setContentsMargins(0, 6, 0, 0);
    dotColumn->addWidget(new HintDot(palette.textMuted, row));
    dotColumn->addStretch();
    layout->addLayout(dotColumn);
    layout->addWidget(textLabel(qs(text), fontAt(base, 12, 400), palette.textMuted, 1.45), 1);
    return row;
}

QFrame* tipsPanel(const AppLocalizations& l10n, const AppPalette& palette, const QFont& base) {
    auto* panel = new QFrame;
    panel->setObjectName("guideTips");
    panel->setStyleSheet(QStringLiteral("QFrame#guideTips { background: %1; border: 1px solid %2; "
                                        "border-radius: 16px; }")
                             .arg(cssColor(palette.surfaceMuted), cssColor(palette.border)));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    layout->addWidget(
        textLabel(qs(l10n.guideTipsTitle()), fontAt(base, 14, 600), palette.textPrimary));
    for (const std::string& tip :
         {l10n.guideTipDisplayModes(), l10n.guideTipSensorLimit(), l10n.guideTipWeb()}) {
        layout->addSpacing(6);
        layout->addWidget(hintLine(tip, palette, base));
    }
    return panel;
}

}  // namespace

GuideDialog::GuideDialog(QWidget* parent) : QWidget(parent) {
    setObjectName("guideDialog");
    const AppPalette& palette = appPalette(*parent);
    const AppLocalizations& l10n = activeLocalizations(*parent);
    const QFont base = font();

    auto* panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(panelPadding, 20, panelPadding, panelPadding);
    panelLayout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->addWidget(
        textLabel(qs(l10n.guideTitle()), fontAt(base, 24, 700, -0.4), palette.textPrimary), 1);
    auto* closeButton = new QToolButton(this);
    closeButton->setObjectName("guideClose");
    closeButton->setToolTip(qs(l10n.closeTooltip()));
    closeButton->setIcon(QIcon(IconPainter::pixmap("close", 20, QColor::fromRgba(palette.textMuted),
                                                   devicePixelRatioF())));
    closeButton->setIconSize(QSize(20, 20));
    closeButton->setFixedSize(40, 40);
    closeButton->setAutoRaise(true);
    closeButton->setProperty("variant", "icon");
    closeButton->setFocusPolicy(Qt::TabFocus);
    closeButton->setAccessibleName(qs(l10n.closeTooltip()));
    connect(closeButton, &QToolButton::clicked, this, &GuideDialog::dismiss);
    header->addWidget(closeButton, 0, Qt::AlignTop);
    panelLayout->addLayout(header);

    body_ = new QScrollArea(this);
    body_->setObjectName("guideBody");
    body_->setFrameShape(QFrame::NoFrame);
    body_->setWidgetResizable(true);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                       "QScrollBar:vertical { width: 6px; background: transparent; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; "
                       "min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }")
            .arg(cssColor((palette.textMuted & 0x00FFFFFFU) | 0x59000000U)));
    bodyContent_ = new QWidget;
    auto* content = new QVBoxLayout(bodyContent_);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addSpacing(18 - 4);
    content->addWidget(textLabel(qs(l10n.guideLead()), fontAt(base, 14, 400), palette.textMuted));
    const Step steps[] = {
        {"01", ChannelKind::voltage, l10n.guidePowerOnTitle(), l10n.guidePowerOnText()},
        {"02", ChannelKind::current, l10n.guideAddDeviceTitle(), l10n.guideAddDeviceText()},
        {"03", ChannelKind::temperature, l10n.guideReadRecordTitle(), l10n.guideReadRecordText()},
    };
    for (const Step& step : steps) {
        content->addSpacing(18);
        content->addWidget(guideStep(step, palette, base));
    }
    content->addSpacing(18);
    content->addWidget(tipsPanel(l10n, palette, base));
    content->addSpacing(16);
    content->addWidget(
        textLabel(qs(l10n.guideTroubleTitle()), fontAt(base, 14, 600), palette.textPrimary));
    content->addSpacing(6);
    content->addWidget(
        textLabel(qs(l10n.guideTroubleText()), fontAt(base, 12, 400), palette.textMuted, 1.45));
    narrowGap_ = new QWidget(bodyContent_);
    narrowGap_->setFixedHeight(8);
    content->addWidget(narrowGap_);
    content->addStretch();
    body_->setWidget(bodyContent_);
    panelLayout->addWidget(body_, 1);

    panelLayout->addSpacing(18);
    getStarted_ = new QPushButton(qs(l10n.guideGetStarted()), this);
    getStarted_->setObjectName("guideGetStarted");
    getStarted_->setFont(fontAt(base, 14, 600, 0.1));
    getStarted_->setMinimumHeight(48);
    getStarted_->setCursor(Qt::PointingHandCursor);
    // The filled look (primary and on-primary, with hover and pressed) comes from the style.
    getStarted_->setProperty("variant", "filled");
    getStarted_->setFocusPolicy(Qt::TabFocus);
    new PressableScale(
        *getStarted_,
        {.enabled = true, .hoverOpacity = 1.0, .reducedMotion = reducedMotion(*parent)});
    connect(getStarted_, &QPushButton::clicked, this, &GuideDialog::dismiss);
    panelLayout->addWidget(getStarted_);
}

GuideDialog& GuideDialog::open(QWidget& from) {
    auto* guide = new GuideDialog(from.window());
    ModalLayer::open(from, guide,
                     {.kind = ModalLayer::Kind::dialog,
                      .maxWidth = maxWidth,
                      .inset = inset,
                      .verticalReserve = 2 * inset,
                      .maxHeightShare = maxHeightShare,
                      .scrollContent = false});
    return *guide;
}

void GuideDialog::dismiss() {
    if (ModalLayer* layer = ModalLayer::of(*this)) {
        layer->close();
    }
}

int GuideDialog::heightForWidth(int width) const {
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
    narrowGap_->setVisible(window()->width() < narrowWindow);
}

}  // namespace quorvel
