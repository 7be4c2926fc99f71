/*
 * Saves pictures of the sensor canvas, filled with placeholder cards, at several card counts and
 * sizes in light and dark. One gallery object per brightness keeps the models and the window, and
 * each shot builds a new canvas in it, lets a gesture act and renders the result. The gestures are
 * synthetic mouse events: one shot stops in the middle of dragging a card, another completes a
 * resize by the grip.
 */
#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "tests/support/published_models.h"
#include "tests/support/stand_in_card.h"
#include "tools/gallery/screen_gallery.h"
#include "ui/features/canvas/canvas_slot.h"
#include "ui/features/canvas/logic/minimum_canvas_size.h"
#include "ui/features/canvas/resize_handle.h"
#include "ui/features/canvas/sensor_canvas.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {
namespace {

// Renders the canvas with stand-in cards to PNG files, so that it can be looked at without a
// display: quorvel_canvas_gallery <folder>.
class Gallery {
public:
    // This is what makes the cards light or dark; the shot made later uses the mode for the file
    // name alone.
    Gallery(const ScreenGallery& screens, ThemeMode mode) : screens_(screens), mode_(mode) {
        models_.theme->setMode(mode);
    }

    // `count` cards in a canvas of `size`; `gesture` acts on it before the picture is taken.
    template <typename Gesture>
    void shoot(const QString& name, int count, QSize size, Gesture gesture) {
        root_.resize(size);
        // A local child of the window: it is destroyed at the end of the call, so the next shot
        // starts with an empty window.
        SensorCanvas canvas(
            [](const std::shared_ptr<SensorController>& sensor, std::function<void()> onRemove,
               QWidget* parent) { return new StandInCard(sensor, std::move(onRemove), parent); },
            [](const std::string&) {}, &root_);
        canvas.setGeometry(QRect(QPoint(), size));
        std::vector<std::shared_ptr<SensorController>> sensors;
        // Ids count from 0 and names from 1. firstSlot() looks up "demo-0", so the id pattern must
        // not change alone.
        for (int i = 0; i < count; ++i) {
            sensors.push_back(idleSensor(models_.loop, "demo-" + std::to_string(i),
                                         "Sensor " + std::to_string(i + 1)));
        }
        canvas.setSensors(sensors);
        root_.show();
        // A child made after its window is on screen stays hidden, and without its resize the
        // canvas would still lay out for its default size while the gesture runs.
        canvas.show();
        gesture(canvas);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Rendering with DrawChildren alone leaves out the canvas's own background, and a new
        // QImage holds undefined pixels, so the theme's background goes in first.
        image.fill(QColor::fromRgba(appPalette(root_).background));
        canvas.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The false stands for not English, so these files carry "zh" in their names.
        ScreenGallery::Shot(screens_, name, false, mode_, size).save(image);
    }

private:
    PublishedModels models_{false};
    QWidget& root_ = models_.window;
    const ScreenGallery& screens_;
    ThemeMode mode_;
};

// Takes the point in canvas coordinates and converts it for the target through global ones. A move
// reports no changed button but the left one held; a release reports the left one changed and none
// held.
void send(QWidget& target, QWidget& canvas, QEvent::Type type, QPoint at) {
    const QPointF global = canvas.mapToGlobal(QPointF(at));
    QMouseEvent event(type, target.mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void pull(QWidget& target, QWidget& canvas, QPoint from, QPoint by, bool release) {
    send(target, canvas, QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 4; ++step) {
        // Multiplies before dividing, so the last step lands exactly on the full distance. For
        // 500, 330 the offsets are 125, 83, then 250, 165, then 375, 248, then 500, 330.
        send(target, canvas, QEvent::MouseMove, from + by * step / 4);
    }
    // Left out, the button stays down and the picture shows the drag under way.
    if (release) {
        send(target, canvas, QEvent::MouseButtonRelease, from + by);
    }
}

// Relies on the card's direct parent being its slot; the cast does not check it.
CanvasSlot& firstSlot(SensorCanvas& canvas) {
    return *static_cast<CanvasSlot*>(canvas.cardOf("demo-0")->parentWidget());
}

}  // namespace
}  // namespace quorvel

int main(int argc, char* argv[]) {
    using namespace quorvel;
    const ScreenGallery screens(argc, argv);
    const auto none = [](SensorCanvas&) {};
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        Gallery gallery(screens, mode);
        for (const int count : {1, 3, 8}) {
            const CanvasSize compact = minimumCanvasSize(count);
            gallery.shoot(QString("%1-cards-1280x720").arg(count), count, QSize(1280, 720), none);
            gallery.shoot(QString("%1-cards-compact").arg(count), count,
                          QSize(static_cast<int>(compact.width), static_cast<int>(compact.height)),
                          none);
        }
        gallery.shoot("drag", 5, QSize(1280, 720), [](SensorCanvas& canvas) {
            CanvasSlot& slot = firstSlot(canvas);
            const QPoint from = slot.geometry().topLeft() + QPoint(150, 30);
            pull(*slot.card(), canvas, from, QPoint(500, 330), false);
        });
        gallery.shoot("2x2", 4, QSize(1280, 720), [](SensorCanvas& canvas) {
            CanvasSlot& slot = firstSlot(canvas);
            // The grip's geometry is relative to the slot, so the slot's corner is added to get
            // canvas coordinates.
            const QPoint grip = slot.geometry().topLeft() + slot.grip().geometry().center();
            const Grid& grid = *canvas.state().grid();
            // One cell plus one gap in each direction takes the card from one cell to two by two.
            pull(slot.grip(), canvas, grip,
                 QPoint(static_cast<int>(grid.cellWidth + grid.gap),
                        static_cast<int>(grid.cellHeight + grid.gap)),
                 true);
        });
    }
    return screens.exitStatus();
}
