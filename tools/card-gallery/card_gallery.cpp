#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "tests/ui/features/card/card_test_bench.h"
#include "ui/features/card/sensor_card.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

void save(const QImage& image, const QString& path) {
    image.save(path);
    std::printf("%s\n", qPrintable(path));
}

// Cards of every mode at a large, a medium and a compact size, an ammeter, a sensor in error and
// one still connecting, then the card's menu, in one theme and language.
void gallery(testing::CardTestBench& bench, const QDir& folder, const QString& suffix) {
    bench.root.resize(1920, 1130);
    const auto voltmeter = bench.demoSensor("demo-voltage-1");
    const auto ammeter = bench.demoSensor("demo-current-1");
    const auto failing = bench.scriptedSensor();
    bench.start(failing, testing::voltmeterInfo(0x14), true);
    bench.measure(failing, 0, 1234);
    startWithoutWaiting(failing.controller->identify());
    bench.loop.advance(3s);
    const auto connecting = bench.scriptedSensor();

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
    place(failing.controller, {1040, 780, 300, 240}, DisplayMode::digital);
    place(connecting.controller, {1360, 780, 260, 240}, DisplayMode::analog);
    place(ammeter, {1640, 780, 260, 300}, DisplayMode::hybrid);
    bench.root.show();
    bench.settle();
    QTest::qWait(100);
    save(bench.root.grab().toImage(), folder.filePath(QStringLiteral("cards-%1.png").arg(suffix)));

    QMenu* menu = cards.front()->openMenu();
    QTest::qWait(50);
    save(menu->grab().toImage(), folder.filePath(QStringLiteral("menu-%1.png").arg(suffix)));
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
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    for (const bool dark : {false, true}) {
        for (const bool english : {false, true}) {
            testing::CardTestBench bench;
            bench.theme->setMode(dark ? ThemeMode::dark : ThemeMode::light);
            bench.setEnglish(english);
            gallery(bench, folder,
                    QStringLiteral("%1-%2").arg(dark ? "dark" : "light", english ? "en" : "zh"));
        }
    }
    return 0;
}
