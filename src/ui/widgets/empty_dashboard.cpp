/*
 * Builds a vertically centred column of a painted picture, a title and a hint inside a transparent
 * scroll area. Colours and texts are read from the arguments once, during construction, and
 * nothing here watches for changes, so another theme or language needs a new widget.
 */
#include "ui/widgets/empty_dashboard.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "ui/core/qt_theme.h"
#include "ui/widgets/meter_glyph.h"
#include "ui/widgets/widget_style.h"

namespace quorvel {
namespace {

// Two overlapping meter badges: a voltmeter and, in front of it, an ammeter.
class EmptyPicture : public QWidget {
public:
    EmptyPicture(const AppPalette& palette, QWidget* parent)
        : QWidget(parent),
          voltage_(QColor::fromRgba(palette.accentPrimary)),
          current_(QColor::fromRgba(palette.accentSecondary)) {
        setFixedSize(120, 84);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPointF centre = QRectF(rect()).center();
        // Builds a square whose centre is shifted from the middle of the widget. With the middle
        // at (60, 42), the voltage square spans 5 to 59 across and 9 to 63 down.
        const auto square = [&](QPointF shift, double size) {
            return QRectF(centre + shift - QPointF(size / 2, size / 2), QSizeF(size, size));
        };
        MeterGlyph::paint(painter, square({-28, -6}, 54), ChannelKind::voltage, voltage_);
        MeterGlyph::paint(painter, square({32, 12}, 44), ChannelKind::current, current_);
    }

private:
    QColor voltage_;
    QColor current_;
};

}  // namespace

EmptyDashboard::EmptyDashboard(const AppPalette& palette, const AppLocalizations& l10n,
                               QWidget* parent)
    : QScrollArea(parent) {
    setObjectName("emptyDashboard");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The selector reaches the viewport's child, the content widget, and depends on the object
    // name set above; the name keeps the rule off other scroll areas.
    setStyleSheet(
        "QScrollArea#emptyDashboard, QScrollArea#emptyDashboard > QWidget > QWidget "
        "{ background: transparent; }");
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 32, 24, 32);
    layout->setSpacing(0);
    // Shares the spare height equally with the stretch at the end, which centres the column. There
    // is spare height to share because the resizable content widget grows with the viewport; when
    // the window is too low, the area scrolls instead.
    layout->addStretch();
    layout->addWidget(new EmptyPicture(palette, content), 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    auto* title = new QLabel(QString::fromStdString(l10n.emptyDashboardTitle()), content);
    title->setObjectName("emptyDashboardTitle");
    title->setFont(fontAt(font(), 24, 700, -0.4));
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(palette.textPrimary)));
    layout->addWidget(title);
    layout->addSpacing(18);
    auto* hint = new QLabel(QString::fromStdString(l10n.emptyDashboardHint()), content);
    hint->setObjectName("emptyDashboardHint");
    hint->setFont(fontAt(font(), 12, 400));
    hint->setAlignment(Qt::AlignHCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(palette.textMuted)));
    layout->addWidget(hint);
    layout->addStretch();
    // Hands ownership of the content to the scroll area, after its layout is complete.
    setWidget(content);
}

}  // namespace quorvel
