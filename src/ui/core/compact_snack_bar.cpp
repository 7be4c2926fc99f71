/*
 * Shows one floating message at the bottom of a top-level window and removes it after a while. The
 * bar is a child widget outside any layout, so it places itself and follows the window by
 * filtering its resize events. A new message first retires the bars it finds by object name, then
 * creates, raises and times its own.
 */
#include "ui/core/compact_snack_bar.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/core/qt_theme.h"

namespace quorvel {
namespace {

constexpr int snackBarWidth = 380;
constexpr int insetHorizontal = 16;
constexpr int insetVertical = 12;
const char* const snackBarName = "compactSnackBar";

// Keeps the snack bar at the bottom centre of its window while the window is resized.
class SnackBar : public QWidget {
public:
    SnackBar(QWidget& window, const AppPalette& palette, const QString& message)
        : QWidget(&window) {
        setObjectName(snackBarName);
        // A plain QWidget subclass does not paint a style sheet background without this attribute.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; border-radius: 12px; }")
                          .arg(snackBarName, cssColor(palette.textPrimary)));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(14, 9, 14, 9);
        auto* label = new QLabel(message, this);
        label->setObjectName("compactSnackBarText");
        label->setWordWrap(true);
        QFont font = label->font();
        font.setPixelSize(12);
        font.setWeight(QFont::Medium);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg(cssColor(palette.background)));
        layout->addWidget(label);
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(12);
        shadow->setOffset(0, 3);
        shadow->setColor(QColor(0, 0, 0, 60));
        setGraphicsEffect(shadow);
        window.installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) {
            place();
        }
        // The resize is only observed, not consumed, so the window still handles it.
        return QWidget::eventFilter(watched, event);
    }

private:
    void place() {
        const QWidget& window = *parentWidget();
        // At most 380 wide, less in a narrow window: 1000 gives 380, 300 gives 300 - 32 = 268. The
        // floor of 1 keeps the width positive in a tiny window.
        const int width =
            std::min(snackBarWidth, std::max(1, window.width() - 2 * insetHorizontal));
        // The text wraps, so a narrower bar can need more height than its size hint says.
        const int height = std::max(heightForWidth(width), sizeHint().height());
        setGeometry((window.width() - width) / 2, window.height() - insetVertical - height, width,
                    height);
    }
};

}  // namespace

void showCompactSnackBar(QWidget& window, const AppPalette& palette, const QString& message,
                         std::chrono::milliseconds duration) {
    QWidget& host = *window.window();
    for (QWidget* shown : host.findChildren<QWidget*>(snackBarName, Qt::FindDirectChildrenOnly)) {
        // Hidden at once and deleted later: the caller may be inside one of its events.
        shown->hide();
        // Without its name the old bar is not found again by a call that comes before the deferred
        // deletion.
        shown->setObjectName(QString());
        shown->deleteLater();
    }
    auto* snackBar = new SnackBar(host, palette, message);
    snackBar->show();
    snackBar->raise();
    // The bar is the timer's context object: if it is destroyed earlier, by a newer message or
    // with its window, the callback does not run.
    QTimer::singleShot(duration, snackBar, [snackBar] {
        snackBar->hide();
        snackBar->deleteLater();
    });
}

}  // namespace quorvel
