/*
 * Renders four sets of pictures: painters drawn straight into an image, the guide, the controls in
 * each state, and the empty dashboard. All of them share one container of models, and every
 * callback first applies the shot's language and brightness to its root widget. The painters read
 * their colours from that root, while the other sets build a temporary window beneath it, fill it
 * and save it. The controls set also saves a menu and a tooltip, which are windows of their own.
 */
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>
#include <array>

#include "app/app_model_container.h"
#include "host/channel_messenger.h"
#include "l10n/app_texts.h"
#include "platform/qt_event_loop.h"
#include "tests/support/fake_app_ports.h"
#include "tools/gallery/screen_gallery.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_label.h"
#include "ui/features/canvas/dot_grid_painter.h"
#include "ui/features/card/gauge_painter.h"
#include "ui/features/card/hybrid_mode_painter.h"
#include "ui/features/card/mode_switch.h"
#include "ui/features/dashboard/empty_dashboard.h"
#include "ui/features/guide/guide_dialog.h"
#include "ui/features/rail/rail_status_icons.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/sensor_color.h"
#include "ui/logic/theme_controller.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/widgets/meter_glyph.h"

namespace quorvel {
namespace {

// Draws in the theme on screen; `root` holds the published models.
QImage galleryImage(QWidget& root, QSize size) {
    // Colours are looked up once per call, so the caller must apply the shot to the root before
    // calling.
    const AppPalette& p = appPalette(root);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(qColor(p.background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DotGridPainter(qColor(p.border)).paint(painter, QSizeF(image.size()), QRectF(image.rect()));

    // Glyphs of every kind at the sizes the screens use.
    double x = 20;
    for (const ChannelKind kind : allChannelKinds) {
        const QColor color = qColor(sensorColor(kind, p));
        // Each kind takes a 60 pixel column, with the small glyph centred under the large one: (46
        // - 26) / 2 = 10. Sixteen columns fit before the painter at 980.
        MeterGlyph::paint(painter, QRectF(x, 20, 46, 46), kind, color);
        MeterGlyph::paint(painter, QRectF(x + 10, 76, 26, 26), kind, color);
        x += 60;
    }
    painter.save();
    painter.translate(980, 20);
    HybridModePainter(qColor(p.textPrimary)).paint(painter, QSizeF(17, 17));
    // Translations add up, so the larger one starts at x = 1010 and ends at 1064, short of the
    // status icons at 1080.
    painter.translate(30, 0);
    HybridModePainter(qColor(p.accentPrimary)).paint(painter, QSizeF(54, 54));
    painter.restore();
    // Battery and signal at a few levels.
    const std::pair<std::optional<int>, std::optional<int>> statuses[] = {
        {std::nullopt, std::nullopt}, {5, -90}, {20, -75}, {60, -60}, {100, -40}};
    double sx = 1080;
    for (const auto& [battery, rssi] : statuses) {
        RailStatusIcons icons(battery, rssi, root);
        // The empty flags leave out the widget's window background, so the dot grid stays visible
        // behind the icons.
        icons.render(&painter, QPoint(static_cast<int>(sx), 30), QRegion(), {});
        sx += 30;
    }

    struct GaugeCase {
        QRectF rect;
        double value, min, max;
        int decimals;
        ChannelKind kind;
        const char* unit;
    };
    // Positions are fixed for an image of 1240 x 900 and reach to 1220 x 880. Besides ordinary
    // readings there is a range of no width (5 to 5), a reversed one (10 to 0) with its value
    // outside, and a card of only 60 x 40.
    const GaugeCase gauges[] = {
        {{20, 120, 300, 200}, 1.87, 0, 3.3, 2, ChannelKind::voltage, "V"},
        {{340, 120, 400, 300}, -7.5, -20, 20, 1, ChannelKind::current, "mA"},
        {{760, 120, 460, 200}, 0.0314, 0, 0.05, 3, ChannelKind::current, "A"},
        {{20, 440, 600, 100}, 64, 0, 100, 0, ChannelKind::humidity, "%RH"},
        {{20, 560, 200, 140}, 5, 5, 5, 1, ChannelKind::temperature, "°C"},
        {{240, 560, 120, 90}, 12, 0, 20, 1, ChannelKind::force, "N"},
        {{380, 560, 60, 40}, 0.4, 0, 1, 2, ChannelKind::ph, "pH"},
        {{640, 440, 580, 440}, 2750, 0, 5000, 0, ChannelKind::power, "W"},
        {{20, 720, 300, 160}, 230, 0, 250, 1, ChannelKind::voltage, "V"},
        {{340, 720, 280, 160}, -3, 10, 0, 1, ChannelKind::frequency, "Hz"},
    };
    for (const GaugeCase& g : gauges) {
        painter.setPen(QPen(qColor(p.border), 1));
        painter.setBrush(qColor(p.surface));
        // Half a pixel outwards puts the one pixel border wholly outside the gauge's rectangle: a
        // left edge at 20 is drawn from 19 to 20.
        painter.drawRoundedRect(g.rect.adjusted(-0.5, -0.5, 0.5, 0.5), 10, 10);
        GaugePainter gauge;
        gauge.setInputs({.value = g.value,
                         .min = g.min,
                         .max = g.max,
                         .decimals = g.decimals,
                         .color = qColor(sensorColor(g.kind, p)),
                         .unit = QString::fromUtf8(g.unit),
                         .textPrimary = qColor(p.textPrimary),
                         .textMuted = qColor(p.textMuted),
                         .surface = qColor(p.surface)});
        // The gauge is given only a size and paints from the origin, so the painter is moved to
        // the card. Restoring undoes the shift before the next card is drawn.
        painter.save();
        painter.translate(g.rect.topLeft());
        gauge.paint(painter, g.rect.size());
        painter.restore();
    }
    // Painting is finished before the image is handed back, so no active painter still refers to
    // it.
    painter.end();
    return image;
}

// A window of its own, inside the tree the models are published on, in the background colour.
class GalleryWindow : public QWidget {
public:
    // The Qt::Window flag makes it a top-level window although it has a parent. The parent is
    // still needed, because appPalette is looked up from this widget.
    GalleryWindow(QWidget& root, QSize size) : QWidget(&root, Qt::Window) {
        setObjectName("gallery");
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), qColor(appPalette(*this).background));
    }
};

// The standard controls in every variant and state: a row per button variant, then icon
// buttons, each normal, hovered, pressed and disabled.
void placeControls(QWidget& window) {
    enum class State { normal, hovered, pressed, disabled };
    // States are set by hand, as no pointer is involved. Hover is only a property here, which main
    // reads back once the window is visible.
    const auto shown = [](QAbstractButton& button, State state) {
        button.setProperty("hovered", state == State::hovered);
        button.setDown(state == State::pressed);
        button.setEnabled(state != State::disabled);
        button.show();
    };
    const std::array<State, 4> states = {State::normal, State::hovered, State::pressed,
                                         State::disabled};
    int y = 20;
    for (const char* variant : {"filled", "outlined", "text", "icon", ""}) {
        int x = 20;
        for (const State state : states) {
            auto* button = new QPushButton(QStringLiteral("记录 Record"), &window);
            // The empty name at the end of the list sets no property at all, which shows a button
            // without a variant.
            if (*variant != 0) {
                button->setProperty("variant", variant);
            }
            // The variant is set before polishing, so that a style choosing by it can take effect,
            // and the size is measured only after polishing has settled font and padding.
            button->ensurePolished();
            button->adjustSize();
            button->move(x, y);
            shown(*button, state);
            x += button->width() + 20;
        }
        // Five rows of 70 from y = 20 put the icon buttons at 370, the height at which main places
        // the mode switch.
        y += 70;
    }
    int x = 20;
    for (const State state : states) {
        auto* button =
            new IconButton(QStringLiteral("close"), fixedText(QStringLiteral("Close")), &window);
        button->move(x, y);
        shown(*button, state);
        x += 60;
    }
}

}  // namespace
}  // namespace quorvel

// Renders glyphs, gauges and small painters, the guide and the empty dashboard in both languages
// and brightnesses to PNG files, so that they can be looked at without a display:
// quorvel_widget_gallery <folder>.
int main(int argc, char* argv[]) {
    using namespace quorvel;
    const ScreenGallery screens(argc, argv);
    // Declared in order of dependence: the container is built from the ports, loop and messenger,
    // so it must be destroyed before them.
    QtEventLoop loop;
    ChannelMessenger messenger(loop);
    // The application's models with the default settings, in memory, without animations.
    FakeAppPorts ports(loop);
    AppModelContainer container(ports.on(loop, messenger));
    QWidget& root = container.root();
    screens.render("painters", {QSize(1240, 900)}, [&root](const ScreenGallery::Shot& shot) {
        shot.applyTo(root);
        shot.save(galleryImage(root, shot.size));
    });
    screens.render("guide", {QSize(1280, 720), QSize(360, 640)},
                   [&root](const ScreenGallery::Shot& shot) {
                       shot.applyTo(root);
                       // A local of the callback, so it is gone, with its children, before the
                       // next shot applies other settings to the root.
                       GalleryWindow window(root, shot.size);
                       window.show();
                       showGuideDialog(window);
                       shot.save(window);
                   });
    screens.render("controls", {QSize(760, 440)}, [&root](const ScreenGallery::Shot& shot) {
        shot.applyTo(root);
        GalleryWindow window(root, shot.size);
        placeControls(window);
        // Added before the window is shown, because a child created after that would stay hidden
        // until shown itself.
        auto* modes = new ModeSwitch([](DisplayMode) {}, window);
        modes->move(400, 370);
        window.show();
        // Showing the window decides afresh what is under the pointer.
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->property("hovered").toBool()) {
                // Qt's style options take the hover state from this attribute. It is set after
                // show(), which would otherwise overwrite it, and update() asks for a repaint in
                // that state.
                button->setAttribute(Qt::WA_UnderMouse);
                button->update();
            }
        }
        shot.save(window);
        modes->menuButton().click();
        if (auto* menu = modes->findChild<QMenu*>()) {
            shot.save(*menu, QStringLiteral("mode-menu"));
            menu->close();
            // Deferred deletions normally wait for an event loop to come round. Sending them now
            // removes a menu queued for deletion before the tooltip is shown.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // showText expects global coordinates, hence the mapping. The point lies in the row of
        // icon buttons.
        QToolTip::showText(window.mapToGlobal(QPoint(40, 400)), QStringLiteral("关闭 Close"),
                           &window);
        for (QWidget* tip : QApplication::topLevelWidgets()) {
            // Qt shows a tooltip in a private top-level widget that has no public accessor, so it
            // is found by class name among the visible windows.
            if (tip->inherits("QTipLabel") && tip->isVisible()) {
                shot.save(*tip, QStringLiteral("tooltip"));
            }
        }
        QToolTip::hideText();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    screens.render("empty", {QSize(800, 500)}, [&root](const ScreenGallery::Shot& shot) {
        shot.applyTo(root);
        GalleryWindow window(root, shot.size);
        auto* empty = new EmptyDashboard(window);
        // The window has no layout, so the dashboard has to be given the full size by hand.
        empty->resize(shot.size);
        window.show();
        shot.save(window);
    });
    return screens.exitStatus();
}
