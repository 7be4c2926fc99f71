#include "ui/features/rail/sensor_detail_panel.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "l10n/display_texts.h"
#include "ui/features/rail/sensor_details.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

constexpr double paddingX = 14;
constexpr double paddingY = 12;
constexpr double cornerRadius = 18;
constexpr double headerDot = 8;
constexpr double headerDotGap = 7;
constexpr double nameStatusGap = 8;
constexpr double headerGap = 8;
constexpr double labelWidth = 72;
constexpr double rowPadding = 2.5;
constexpr double valueLineHeight = 1.2;
constexpr double shadowBlur = 24;
constexpr double shadowOffset = 10;
constexpr double shadowOpacity = 0.10;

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
        if (lines.size() == 1) {
            lines.append(
                QFontMetricsF(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
        } else {
            lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

double rowHeight(const QFont& base, int valueLineCount) {
    const double label = QFontMetricsF(labelFont(base)).height();
    const double value = valueLineCount * valueLineHeight * 11;
    return std::max(label, value) + 2 * rowPadding;
}

}  // namespace

SensorDetailPanel::SensorDetailPanel(std::shared_ptr<SensorController> sensor, QWidget* parent)
    : QWidget(parent), sensor_(std::move(sensor)), fade_(new QVariantAnimation(this)) {
    setObjectName("sensorDetailPanel");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    fade_->setDuration(static_cast<int>(fadeDuration.count()));
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toDouble();
        update();
    });
    refresh();
}

QRect SensorDetailPanel::cardRect() const {
    return {shadowMargins.left(), shadowMargins.top(), cardWidth, cardHeight()};
}

void SensorDetailPanel::setShown(bool shown) {
    const double target = shown ? 1.0 : 0.0;
    fade_->stop();
    if (reducedMotion(*this)) {
        opacity_ = target;
        update();
        return;
    }
    fade_->setStartValue(opacity_);
    fade_->setEndValue(target);
    fade_->start();
}

void SensorDetailPanel::refresh() {
    resize(sizeHint());
    update();
}

QSize SensorDetailPanel::sizeHint() const {
    return QSize(cardWidth, cardHeight()).grownBy(shadowMargins);
}

int SensorDetailPanel::cardHeight() const {
    const AppTexts& l10n = activeLocalizations(*this);
    const double valueWidth = cardWidth - 2 * paddingX - labelWidth;
    double height = 2 * paddingY + headerGap +
                    std::max({headerDot, QFontMetricsF(nameFont(font())).height(),
                              QFontMetricsF(statusFont(font())).height()});
    for (const SensorDetailRow& row : sensorDetailRows(l10n, *sensor_)) {
        const auto lines = valueLines(qs(row.value), valueFont(font()), valueWidth).size();
        height += rowHeight(font(), static_cast<int>(lines));
    }
    return static_cast<int>(std::ceil(height));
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

    // A soft shadow: stacked outlines whose alpha adds up towards the card's edge.
    constexpr int steps = 12;
    const QColor shadow =
        multiplyAlpha(QColor::fromRgba(palette.textPrimary), shadowOpacity / steps * 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    for (int step = steps; step > 0; --step) {
        const double spread = shadowBlur / 2 * step / steps;
        painter.drawRoundedRect(
            card.translated(0, shadowOffset).adjusted(-spread, -spread, spread, spread),
            cornerRadius + spread, cornerRadius + spread);
    }

    painter.setBrush(QColor::fromRgba(palette.surface));
    painter.setPen(QPen(QColor::fromRgba(palette.border), 1));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);

    const SensorStatusVisual status = panelStatus(*sensor_, palette);
    const QColor statusColor = QColor::fromRgba(status.color);
    const QFont name = nameFont(font());
    const QFont statusText = statusFont(font());
    const double headerHeight =
        std::max({headerDot, QFontMetricsF(name).height(), QFontMetricsF(statusText).height()});
    const double left = card.left() + paddingX;
    const double right = card.right() - paddingX;
    double y = card.top() + paddingY;

    painter.setPen(Qt::NoPen);
    painter.setBrush(statusColor);
    painter.drawEllipse(QRectF(left, y + (headerHeight - headerDot) / 2, headerDot, headerDot));
    const QString statusLabel = qs(sensorStatusText(l10n, status.kind));
    const double statusWidth = QFontMetricsF(statusText).horizontalAdvance(statusLabel);
    painter.setFont(statusText);
    painter.setPen(statusColor);
    painter.drawText(QRectF(right - statusWidth, y, statusWidth, headerHeight),
                     Qt::AlignVCenter | Qt::AlignRight, statusLabel);
    const double nameLeft = left + headerDot + headerDotGap;
    const double nameWidth = std::max(0.0, right - statusWidth - nameStatusGap - nameLeft);
    painter.setFont(name);
    painter.setPen(QColor::fromRgba(palette.textPrimary));
    painter.drawText(QRectF(nameLeft, y, nameWidth, headerHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(name).elidedText(
                         qs(sensorDisplayName(l10n, sensor_->info(), sensor_->alias())),
                         Qt::ElideRight, nameWidth));
    y += headerHeight + headerGap;

    const QFont label = labelFont(font());
    const QFont value = valueFont(font());
    const double valueWidth = right - left - labelWidth;
    for (const SensorDetailRow& row : sensorDetailRows(l10n, *sensor_)) {
        const QStringList lines = valueLines(qs(row.value), value, valueWidth);
        const double height = rowHeight(font(), static_cast<int>(lines.size()));
        painter.setFont(label);
        painter.setPen(QColor::fromRgba(palette.textMuted));
        painter.drawText(QRectF(left, y + rowPadding, labelWidth, height - 2 * rowPadding),
                         Qt::AlignLeft | Qt::AlignTop, qs(row.label));
        painter.setFont(value);
        painter.setPen(QColor::fromRgba(palette.textPrimary));
        double lineTop = y + rowPadding;
        for (const QString& line : lines) {
            painter.drawText(QRectF(left + labelWidth, lineTop, valueWidth, valueLineHeight * 11),
                             Qt::AlignRight | Qt::AlignVCenter, line);
            lineTop += valueLineHeight * 11;
        }
        y += height;
    }
}

}  // namespace quorvel
