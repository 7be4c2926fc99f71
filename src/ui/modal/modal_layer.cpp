/*
 * Covers a window with a dimmed barrier, places a bottom sheet or dialog on it and keeps the
 * window's keyboard focus inside until it closes. The constructor wraps the content in a
 * LayerPanel, joins openLayers() and installs an application event filter; place() then derives
 * the geometry from the window size, the entrance progress shown_ and the drag distance dragged_.
 * Layers can be stacked in one window, and isTopmost() decides which one answers Escape, barrier
 * presses and stray focus. Those dismissals and a long drag end in close(), which undoes the
 * registration, restores the focus and deletes the layer later.
 */
#include "ui/modal/modal_layer.h"

#include "ui/controls/transparent_scroll_area.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

constexpr int sheetEntranceMs = 250;
constexpr int dialogEntranceMs = 150;
constexpr double darkBarrier = 0.55;
constexpr double lightBarrier = 0.35;

// Layers in the order they opened; the last open one of a window holds its keyboard.
QList<QPointer<ModalLayer>>& openLayers() {
    static QList<QPointer<ModalLayer>> layers;
    return layers;
}

// The surface the sheet or dialog is drawn on. Presses on it stay with it, so that only presses
// on the barrier close the layer. A sheet can be dragged down by its top edge to close it.
class LayerPanel final : public QWidget {
public:
    LayerPanel(ModalLayer& layer, ModalLayer::Kind kind)
        : QWidget(&layer), layer_(layer), kind_(kind) {
        setObjectName("modalPanel");
        watchAppearance(*this);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        // The strip above the content, as tall as the top margin the layer gives the panel's
        // layout for a sheet.
        const int grip =
            ModalLayer::handleTop + ModalLayer::handleSize.height() + ModalLayer::handleGap;
        if (kind_ == ModalLayer::Kind::bottomSheet && event->button() == Qt::LeftButton &&
            event->position().y() < grip) {
            // Global, because the panel moves under the pointer during the drag and local
            // positions would shift with it.
            dragFrom_ = event->globalPosition().y();
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        if (dragFrom_) {
            layer_.dragSheet(event->globalPosition().y() - *dragFrom_);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (dragFrom_) {
            dragFrom_.reset();
            layer_.endSheetDrag();
        }
    }

    void paintEvent(QPaintEvent*) override {
        const AppPalette& palette = appPalette(*this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(palette.surface));
        if (kind_ == ModalLayer::Kind::bottomSheet) {
            // Only the top corners are round: the rounded rectangle reaches below the panel.
            const double radius = ModalLayer::sheetCornerRadius;
            painter.drawRoundedRect(QRectF(0, 0, width(), height() + radius), radius, radius);
            const QSize handle = ModalLayer::handleSize;
            painter.setBrush(qColor(palette.border));
            painter.drawRoundedRect(QRectF((width() - handle.width()) / 2.0, ModalLayer::handleTop,
                                           handle.width(), handle.height()),
                                    2, 2);
        } else {
            const double radius = ModalLayer::dialogCornerRadius;
            painter.drawRoundedRect(QRectF(rect()), radius, radius);
        }
    }

private:
    ModalLayer& layer_;
    ModalLayer::Kind kind_;
    // Global y of the press that began a sheet drag; empty while no drag is going.
    std::optional<double> dragFrom_;
};

}  // namespace

ModalLayer::ModalLayer(QWidget& window, QWidget* content, const Options& options)
    : QWidget(&window), options_(options), content_(content) {
    setObjectName("modalLayer");
    // This keeps clicks and Tab from focusing the layer itself; explicit setFocus() calls still
    // work, and open() and keepFocusInside() rely on them.
    setFocusPolicy(Qt::NoFocus);
    // Remembered so that close() can hand the focus back. Focus in another window is left alone.
    if (QWidget* focus = QApplication::focusWidget();
        focus != nullptr && focus->window() == &window) {
        focusBefore_ = focus;
    }

    panel_ = new LayerPanel(*this, options.kind);
    auto* layout = new QVBoxLayout(panel_);
    layout->setSpacing(0);
    const bool sheet = options.kind == Kind::bottomSheet;
    layout->setContentsMargins(0, sheet ? handleTop + handleSize.height() + handleGap : 0, 0, 0);
    if (options.scrollContent) {
        scroller_ = new TransparentScrollArea("modalScroller", panel_);
        scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller_->setFocusPolicy(Qt::NoFocus);
        scroller_->setWidget(content_);
        layout->addWidget(scroller_);
    } else {
        content_->setParent(panel_);
        layout->addWidget(content_);
    }

    openLayers().append(this);
    // Installed on the application because the events it needs go to other objects: resizes to the
    // window, layout requests to the content, shortcut overrides to whichever widget has the
    // focus.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { keepFocusInside(now); });
    watchAppearance(*this);

    entrance_.setStartValue(0.0);
    entrance_.setEndValue(1.0);
    entrance_.setEasingCurve(QEasingCurve::OutCubic);
    entrance_.setDuration(sheet ? sheetEntranceMs : dialogEntranceMs);
    connect(&entrance_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shown_ = value.toDouble();
        // Only a dialog entering with motion has this effect; a sheet slides in through place()
        // instead.
        if (auto* fade = qobject_cast<QGraphicsOpacityEffect*>(panel_->graphicsEffect())) {
            fade->setOpacity(shown_);
        }
        place();
        update();
    });
    connect(&entrance_, &QVariantAnimation::finished, this, [this] {
        // Removing the effect also deletes it, and the panel paints directly again instead of
        // through an opacity effect left at 1.
        panel_->setGraphicsEffect(nullptr);
        shown_ = 1.0;
        place();
    });
    if (!reducedMotion(window)) {
        shown_ = 0.0;
        if (!sheet) {
            auto* fade = new QGraphicsOpacityEffect(panel_);
            fade->setOpacity(0.0);
            panel_->setGraphicsEffect(fade);
        }
        entrance_.start();
    }
    place();
}

ModalLayer& ModalLayer::open(QWidget& from, QWidget* content, const Options& options) {
    auto* layer = new ModalLayer(*from.window(), content, options);
    layer->show();
    layer->raise();
    // The layer takes the focus rather than a control, so the first Tab goes to the first control
    // and Shift+Tab to the last.
    layer->setFocus(Qt::OtherFocusReason);
    return *layer;
}

ModalLayer* ModalLayer::of(const QWidget& widget) {
    // The search starts at the widget itself, so a layer passed in is its own answer.
    for (QWidget* node = const_cast<QWidget*>(&widget); node != nullptr;
         node = node->parentWidget()) {
        if (auto* layer = qobject_cast<ModalLayer*>(node)) {
            return layer;
        }
    }
    return nullptr;
}

// Searches from the newest layer back and stops at the first open one in the same window. With A
// and then B open in one window and C in another, B and C are both topmost. Entries whose layer
// was destroyed without close() read as null and are skipped.
bool ModalLayer::isTopmost() const {
    if (closing_) {
        return false;
    }
    const QList<QPointer<ModalLayer>>& layers = openLayers();
    for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer) {
        if (*layer != nullptr && !(*layer)->closing_ && (*layer)->window() == window()) {
            return *layer == this;
        }
    }
    return false;
}

void ModalLayer::close() {
    if (closing_) {
        return;
    }
    // Set before anything else, because the closed() signal and the focus change below can call
    // back into the layer; place(), dragSheet(), isTopmost() and a second close() then do nothing.
    closing_ = true;
    entrance_.stop();
    qApp->removeEventFilter(this);
    // Out of the list before listeners run and the focus moves, so a layer beneath is already
    // topmost by then.
    openLayers().removeAll(this);
    Q_EMIT closed();
    // Done before hide(), which would otherwise let Qt pass the focus to a widget of its own
    // choosing. The remembered widget may have been destroyed, hidden or disabled meanwhile.
    if (focusBefore_ != nullptr && focusBefore_->isVisible() && focusBefore_->isEnabled()) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    }
    hide();
    // Deferred because close() runs inside event handlers of the layer and its children, which
    // still use these objects after it returns.
    deleteLater();
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == parent()) {
                place();
            }
            break;
        case QEvent::LayoutRequest:
            if (watched == content_) {
                // The filter sees the request before the content handles it; queuing lets the
                // content's layout update first, so that place() asks for the new height.
                QMetaObject::invokeMethod(this, &ModalLayer::place, Qt::QueuedConnection);
            }
            break;
        case QEvent::ShortcutOverride:
            // Accepting the override turns the window's shortcuts into plain key presses, which
            // the layer's controls receive and the layer swallows.
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget != nullptr && widget->window() == window() && isTopmost()) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

QList<QWidget*> ModalLayer::focusableControls() const {
    QList<QWidget*> controls;
    // The window's focus chain holds every widget once; the layer's own follow it.
    for (QWidget* widget = nextInFocusChain(); widget != this && widget != nullptr;
         widget = widget->nextInFocusChain()) {
        // Strong and wheel focus policies contain the tab bit and pass; controls that take focus
        // by click only are left out.
        if (isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            controls.append(widget);
        }
    }
    return controls;
}

bool ModalLayer::focusNextPrevChild(bool next) {
    if (closing_) {
        // Hiding moves the focus on; it leaves the layer like any widget's would.
        return QWidget::focusNextPrevChild(next);
    }
    const QList<QWidget*> controls = focusableControls();
    // With nothing to move to, the layer keeps the focus itself, so Tab cannot leave for the
    // window behind.
    if (controls.isEmpty()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const qsizetype count = controls.size();
    const qsizetype current = controls.indexOf(QApplication::focusWidget());
    qsizetype target = 0;
    // The focus is on none of the controls, as right after opening when the layer itself has it.
    if (current < 0) {
        target = next ? 0 : count - 1;
    } else {
        // Adding count - 1 steps back without going negative: with 3 controls, going back from 0
        // gives (0 + 2) % 3 = 2, the last one.
        target = (current + (next ? 1 : count - 1)) % count;
    }
    QWidget* control = controls.at(target);
    control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (scroller_ != nullptr && scroller_->isAncestorOf(control)) {
        scroller_->ensureWidgetVisible(control);
    }
    return true;
}

// Pulls the focus back when it lands on a widget of the same window outside the layer. Other
// windows, such as popups, may take it, and only the topmost layer acts, so stacked layers do not
// fight over it.
void ModalLayer::keepFocusInside(QWidget* now) {
    if (now == nullptr || now == this || isAncestorOf(now) || now->window() != window() ||
        !isTopmost()) {
        return;
    }
    setFocus(Qt::OtherFocusReason);
}

void ModalLayer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isTopmost()) {
        close();
    }
    // Nothing a layer leaves unhandled may reach the window behind it.
    event->accept();
}

void ModalLayer::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

void ModalLayer::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void ModalLayer::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (isTopmost()) {
        close();
    }
}

void ModalLayer::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void ModalLayer::paintEvent(QPaintEvent*) {
    const double strength = options_.lightScrim || !readModel<ActiveTheme>(*this).theme().isDark()
                                ? lightBarrier
                                : darkBarrier;
    QPainter painter(this);
    // Darkens with the entrance: on a dark theme without lightScrim the alpha is 70 at shown_ 0.5
    // and 140 at 1.
    painter.fillRect(rect(),
                     QColor(0, 0, 0, static_cast<int>(std::lround(255 * strength * shown_))));
}

void ModalLayer::dragSheet(double distance) {
    if (closing_) {
        return;
    }
    // Dragging upward counts as 0, so the sheet never rises above its resting place.
    dragged_ = std::max(0.0, distance);
    place();
}

void ModalLayer::endSheetDrag() {
    // A sheet 600 high closes when released more than 200 below its resting place; at exactly 200
    // it returns there.
    if (dragged_ > panel_->height() / 3.0) {
        close();
        return;
    }
    dragged_ = 0;
    place();
}

// Content with wrapped text grows taller as it gets narrower, so callers settle the width first.
int ModalLayer::contentHeight(int width) const {
    return content_->hasHeightForWidth() ? content_->heightForWidth(width)
                                         : content_->sizeHint().height();
}

void ModalLayer::setMaxWidth(int width) {
    options_.maxWidth = width;
    place();
}

// Computes everything afresh from the current state, so it can be called at any time and in any
// order with resizes, drags and animation steps. The lower bounds of 1 keep the panel's size
// positive in a very small window.
void ModalLayer::place() {
    if (closing_) {
        return;
    }
    const QWidget& window = *parentWidget();
    setGeometry(window.rect());
    const int windowWidth = window.width();
    const int windowHeight = window.height();
    if (options_.kind == Kind::bottomSheet) {
        const int width = std::max(1, std::min(options_.maxWidth, windowWidth));
        const int top = handleTop + handleSize.height() + handleGap;
        const int height =
            std::max(1, std::min(top + contentHeight(width), windowHeight - sheetTopGap));
        // Distance below the resting place: a sheet 400 high with shown_ at 0.25 sits 300 lower,
        // plus any drag.
        const int slide = static_cast<int>(std::lround((1.0 - shown_) * height + dragged_));
        panel_->setGeometry((windowWidth - width) / 2, windowHeight - height + slide, width,
                            height);
        return;
    }
    // With a maxWidth of 400 and an inset of 24, a window 360 wide gives min(400, 312) = 312.
    const int width = std::max(1, std::min(options_.maxWidth, windowWidth - 2 * options_.inset));
    // The tightest of three limits wins. In a window 600 high, a reserve of 48 and an inset of 24
    // both give 552, so the height share matters only when it gives less.
    const int limit =
        std::min({windowHeight - options_.verticalReserve,
                  static_cast<int>(std::floor(options_.maxHeightShare * windowHeight)),
                  windowHeight - 2 * options_.inset});
    // A preferredHeight of 0 or less means that the content decides; either way the limit above
    // still applies.
    const int wanted =
        options_.preferredHeight > 0 ? options_.preferredHeight : contentHeight(width);
    const int height = std::max(1, std::min(wanted, limit));
    panel_->setGeometry((windowWidth - width) / 2, (windowHeight - height) / 2, width, height);
}

}  // namespace quorvel
