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
    place(failing.controller(), {1380, 780, 300, 240}, DisplayMode::digital);
    place(connecting.controller(), {1700, 780, 260, 240}, DisplayMode::analog);
    place(ammeter, {1980, 780, 260, 300}, DisplayMode::hybrid);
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

// Eight trend cards in the cells the dashboard gives them at 1920 × 1080, then the canvas's
// smallest cell, a medium and the largest cell, after a minute of readings with a pause.
void trendGallery(testing::CardTestBench& bench, const ScreenGallery::Shot& shot) {
    bench.root.resize(shot.size);
    std::vector<std::shared_ptr<SensorController>> sensors;
    for (int i = 1; i <= 4; ++i) {
        sensors.push_back(bench.demoSensor("demo-voltage-" + std::to_string(i)));
        sensors.push_back(bench.demoSensor("demo-current-" + std::to_string(i)));
    }
    ScriptedSensor& connecting = bench.scriptedSensor();
    bench.loop.advance(25s);
    // The second sensor pauses for ten seconds: its line shows the gap.
    startWithoutWaiting(sensors[1]->stopStream());
    bench.loop.advance(10s);
    startWithoutWaiting(sensors[1]->startStream());
    bench.loop.advance(30s);
    // The third stops for good: its line holds still at its last reading, which reads paused.
    startWithoutWaiting(sensors[2]->stopStream());
    bench.loop.advance(1s);

    std::vector<SensorCard*> cards;
    const auto place = [&](const std::shared_ptr<SensorController>& sensor, QRect rect) {
        auto* card = new SensorCard(
            sensor, [] {}, &bench.root);
        card->setGeometry(rect);
        card->setMode(DisplayMode::trend);
        card->show();
        cards.push_back(card);
    };
    // Six columns of 287 × 241 cells, 14 apart, as the canvas lays out eight sensors.
    for (int i = 0; i < 8; ++i) {
        place(sensors[static_cast<std::size_t>(i)],
              {20 + (i % 6) * 301, 20 + (i / 6) * 255, 287, 241});
    }
    place(sensors[0], {622, 275, 270, 196});
    place(connecting.controller(), {906, 275, 270, 196});
    place(sensors[1], {20, 540, 440, 300});
    place(sensors[3], {480, 540, 720, 480});
    place(sensors[4], {1220, 540, 600, 400});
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
    screens.render("cards", {QSize(2540, 1130)}, [](const ScreenGallery::Shot& shot) {
        testing::CardTestBench bench;
        shot.applyTo(bench.root);
        gallery(bench, shot);
    });
    screens.render("trend-cards", {QSize(1920, 1080)}, [](const ScreenGallery::Shot& shot) {
        testing::CardTestBench bench;
        shot.applyTo(bench.root);
        trendGallery(bench, shot);
    });
    return screens.exitStatus();
}
