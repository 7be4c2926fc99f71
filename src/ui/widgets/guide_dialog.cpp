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

#include "domain/models/channel_kind.h"
#include "l10n/app_localizations.h"
#include "ui/core/icon_painter.h"
#include "ui/core/qt_theme.h"
#include "ui/logic/sensor_color.h"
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

bool isDark(std::uint32_t argb) {
    return QColor::fromRgba(argb).lightnessF() < 0.6;
}

}  // namespace

GuideDialog::GuideDialog(QWidget& window, const AppPalette& palette, const AppLocalizations& l10n,
                         bool reducedMotion)
    : QWidget(&window), palette_(palette) {
    setObjectName("guideDialog");
    setFocusPolicy(Qt::StrongFocus);
    const QFont base = font();

    panel_ = new QFrame(this);
    panel_->setObjectName("guidePanel");
    panel_->setAttribute(Qt::WA_NoMousePropagation);
    panel_->setStyleSheet(
        QStringLiteral("QFrame#guidePanel { background: %1; border-radius: 24px; }")
            .arg(cssColor(palette.surface)));
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(panelPadding, 20, panelPadding, panelPadding);
    panelLayout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->addWidget(
        textLabel(qs(l10n.guideTitle()), fontAt(base, 24, 700, -0.4), palette.textPrimary), 1);
    auto* closeButton = new QToolButton(panel_);
    closeButton->setObjectName("guideClose");
    closeButton->setToolTip(qs(l10n.closeTooltip()));
    closeButton->setIcon(QIcon(IconPainter::pixmap("close", 20, QColor::fromRgba(palette.textMuted),
                                                   devicePixelRatioF())));
    closeButton->setIconSize(QSize(20, 20));
    closeButton->setFixedSize(40, 40);
    closeButton->setAutoRaise(true);
    closeButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; border-radius: 12px; background: transparent; }"
                       "QToolButton:hover { background: %1; }")
            .arg(cssColor(palette.surfaceMuted)));
    connect(closeButton, &QToolButton::clicked, this, &GuideDialog::dismiss);
    header->addWidget(closeButton, 0, Qt::AlignTop);
    panelLayout->addLayout(header);

    body_ = new QScrollArea(panel_);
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
    getStarted_ = new QPushButton(qs(l10n.guideGetStarted()), panel_);
    getStarted_->setObjectName("guideGetStarted");
    getStarted_->setFont(fontAt(base, 14, 600, 0.1));
    getStarted_->setMinimumHeight(48);
    getStarted_->setCursor(Qt::PointingHandCursor);
    getStarted_->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: %2; border: none; border-radius: 14px; "
            "padding: 14px 20px; }")
            .arg(cssColor(palette.accentPrimary),
                 isDark(palette.accentPrimary) ? "#FFFFFF"
                                               : cssColor(palette.textPrimary & 0xFF000000U)));
    new PressableScale(*getStarted_,
                       {.enabled = true, .hoverOpacity = 1.0, .reducedMotion = reducedMotion});
    connect(getStarted_, &QPushButton::clicked, this, &GuideDialog::dismiss);
    panelLayout->addWidget(getStarted_);

    window.installEventFilter(this);
    place();

    if (!reducedMotion) {
        auto* fade = new QGraphicsOpacityEffect(this);
        fade->setOpacity(0);
        setGraphicsEffect(fade);
        auto* animation = new QPropertyAnimation(fade, "opacity", this);
        animation->setDuration(150);
        animation->setEndValue(1.0);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QPropertyAnimation::finished, this,
                [this] { setGraphicsEffect(nullptr); });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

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
    return QWidget::eventFilter(watched, event);
}

void GuideDialog::mousePressEvent(QMouseEvent* event) {
    // Only presses on the barrier reach here: the panel keeps its own.
    event->accept();
    dismiss();
}

void GuideDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GuideDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, isDark(palette_.background) ? 140 : 90));
}

void GuideDialog::place() {
    const QWidget& window = *parentWidget();
    setGeometry(window.rect());
    narrowGap_->setVisible(window.width() < narrowWindow);
    const int width = std::max(1, std::min(maxWidth, window.width() - 2 * inset));
    const int maxHeight =
        std::max(1, std::min(static_cast<int>(std::floor(maxHeightShare * window.height())),
                             window.height() - 2 * inset));
    // The natural height: the fixed parts plus the whole scrolling middle at this width.
    const QMargins margins = panel_->layout()->contentsMargins();
    const int contentWidth = width - margins.left() - margins.right();
    QLayout& content = *bodyContent_->layout();
    const int middle = content.hasHeightForWidth() ? content.totalHeightForWidth(contentWidth)
                                                   : content.totalSizeHint().height();
    QLayout& panelLayout = *panel_->layout();
    const int fixedParts =
        margins.top() + margins.bottom() + panelLayout.itemAt(0)->sizeHint().height() +
        panelLayout.itemAt(2)->sizeHint().height() + getStarted_->sizeHint().height();
    const int height = std::min(maxHeight, fixedParts + middle);
    panel_->setGeometry((window.width() - width) / 2, (window.height() - height) / 2, width,
                        height);
}

GuideDialog& showGuideDialog(QWidget& window, const AppPalette& palette,
                             const AppLocalizations& l10n, bool reducedMotion) {
    auto* dialog = new GuideDialog(*window.window(), palette, l10n, reducedMotion);
    dialog->show();
    dialog->raise();
    dialog->setFocus();
    return *dialog;
}

}  // namespace quorvel
