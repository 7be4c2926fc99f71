#include <QMenu>
#include <QTest>
#include <chrono>

#include "tests/ui/features/card/card_test_bench.h"
#include "tools/gallery/screen_gallery.h"
#include "ui/features/card/sensor_card.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Cards of every mode at a large, a medium and a compact size, an ammeter, a sensor in error and
// one still connecting, then the card's menu, in one theme and language.
void gallery(testing::CardTestBench& bench, const ScreenGallery::Shot& shot) {
    bench.root.resize(shot.size);
    const auto voltmeter = bench.demoSensor("demo-voltage-1");
    const auto ammeter = bench.demoSensor("demo-current-1");
    ScriptedSensor& failing = bench.scriptedSensor();
    bench.start(failing, testing::voltmeterInfo(0x14), true);
    bench.measure(failing, 0, 1234);
    startWithoutWaiting(failing.controller()->identify());
    bench.loop.advance(3s);
    ScriptedSensor& connecting = bench.scriptedSensor();

    std::vector<SensorCard*> cards;
    const auto place = [&](const std::shared_ptr<SensorController>& sensor, QRect rect,
                           DisplayMode mode) {
        auto* card = new SensorCard(
            sensor, [] {}, &bench.root);
        card->setGeometry(rect);
        card->setMode(mode);
        card->show();
        cards.push_back(card);
        return card;
    };
    int x = 20;
    for (const DisplayMode mode : displayModes) {
        place(voltmeter, {x, 20, 600, 400}, mode);
        place(voltmeter, {x, 450, 420, 300}, mode);
        place(ammeter, {x + 440, 450, 170, 300}, mode);
        x += 630;
    }
    x = 20;
    for (const DisplayMode mode : displayModes) {
        place(voltmeter, {x, 780, 320, 240}, mode);
        x += 340;
    }
    place(failing.controller(), {1040, 780, 300, 240}, DisplayMode::digital);
    place(connecting.controller(), {1360, 780, 260, 240}, DisplayMode::analog);
    place(ammeter, {1640, 780, 260, 300}, DisplayMode::hybrid);
    bench.root.show();
    bench.settle();
    QTest::qWait(100);
    shot.save(bench.root.grab().toImage());

    QMenu* menu = cards.front()->openMenu();
    QTest::qWait(50);
    shot.save(menu->grab().toImage(), "menu");
    menu->close();
    for (SensorCard* card : cards) {
        delete card;
    }
}

}  // namespace
}  // namespace quorvel

// Renders sensor cards to PNG files, so that they can be looked at without a display:
// quorvel_card_gallery <folder>.
int main(int argc, char* argv[]) {
    using namespace quorvel;
    const ScreenGallery screens(argc, argv);
    screens.render("cards", {QSize(1920, 1130)}, [](const ScreenGallery::Shot& shot) {
        testing::CardTestBench bench;
        shot.applyTo(bench.root);
        gallery(bench, shot);
    });
    return screens.exitStatus();
}
