/*
 * Shows a message as a child widget of the top-level window, found again by its object name. A new
 * message first retires the bar that is showing, then passes its text to the NoticeService, and
 * last creates a bar with its own timer. The bar keeps the message as a function, so that
 * refresh() can ask for the text again after a language change.
 */
#include "ui/shell/compact_snack_bar.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "host/notice_service.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/app_models.h"
#include "ui/shell/painting.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

constexpr int snackBarWidth = 380;
constexpr int insetHorizontal = 16;
constexpr int insetVertical = 12;
constexpr double cornerRadius = 12;
const char* const snackBarName = "compactSnackBar";

// Keeps the snack bar at the bottom centre of its window while the window is resized.
class SnackBar : public QWidget {
public:
    SnackBar(QWidget& window, LocalizedText message)
        : QWidget(&window), message_(std::move(message)) {
        setObjectName(snackBarName);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(14, 9, 14, 9);
        label_ = new QLabel(this);
        label_->setObjectName("compactSnackBarText");
        label_->setWordWrap(true);
        QFont font = textFont(TextStyleRole::labelMedium);
        font.setWeight(QFont::Medium);
        label_->setFont(font);
        layout->addWidget(label_);
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(12);
        shadow->setOffset(0, 3);
        shadow->setColor(QColor(0, 0, 0, 60));
        setGraphicsEffect(shadow);
        // The bar is already a child of the window, so the lookups of refresh() find the published
        // models through its parents.
        watchAppearance(*this, [this] { refresh(); });
        refresh();
        window.installEventFilter(this);
        // Needed although refresh() may have placed the bar: it does so only when the text
        // changed, which an empty message does not.
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) {
            place();
        }
        // The event is only observed; the window still handles its own resize.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Fill and text swap the theme's usual roles: the bar takes the text colour and its label
        // the background colour, so it stands out in light and dark alike.
        painter.setBrush(qColor(appPalette(*this).textPrimary));
        painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    }

private:
    void refresh() {
        const QString text = message_(activeLocalizations(*this));
        // A new text can wrap to another number of lines, so the bar is placed again; a mere theme
        // change only recolours the label.
        if (text != label_->text()) {
            label_->setText(text);
            place();
        }
        setTextColor(*label_, appPalette(*this).background);
    }

    // In a window 1000 wide the bar is 380 wide at x = 310; in one 300 wide it shrinks to 300 - 32
    // = 268 at x = 16. The lower limit of 1 keeps the width positive in a tiny window. The bottom
    // edge stays 12 above the window's, so longer texts grow upwards.
    void place() {
        const QWidget& window = *parentWidget();
        const int width =
            std::min(snackBarWidth, std::max(1, window.width() - 2 * insetHorizontal));
        const int height = std::max(heightForWidth(width), sizeHint().height());
        setGeometry((window.width() - width) / 2, window.height() - insetVertical - height, width,
                    height);
    }

    LocalizedText message_;
    QLabel* label_;
};

}  // namespace

void showCompactSnackBar(QWidget& window, LocalizedText message,
                         std::chrono::milliseconds duration) {
    QWidget& host = *window.window();
    for (QWidget* shown : host.findChildren<QWidget*>(snackBarName, Qt::FindDirectChildrenOnly)) {
        // Hidden at once and deleted later: the caller may be inside one of its events.
        shown->hide();
        // Without its name, a bar still waiting for deletion is not found again by the next call.
        shown->setObjectName(QString());
        shown->deleteLater();
    }
    // Also to the desktop program, for a user whose window is hidden in the tray.
    startWithoutWaiting(
        readModel<NoticeService>(host).show(message(activeLocalizations(host)).toStdString()));
    // The message is moved away here, so the notice above has to take its text first.
    auto* snackBar = new SnackBar(host, std::move(message));
    snackBar->show();
    snackBar->raise();
    // With the bar as context, the timer does nothing once the bar is gone, so a replaced bar
    // cannot end its successor early.
    QTimer::singleShot(duration, snackBar, [snackBar] {
        snackBar->hide();
        snackBar->deleteLater();
    });
}

void showCompactSnackBar(QWidget& window, const QString& message,
                         std::chrono::milliseconds duration) {
    // The lambda holds its own copy of the text, which may therefore outlive the caller's string.
    showCompactSnackBar(
        window, [message](const AppTexts&) { return message; }, duration);
}

}  // namespace quorvel
