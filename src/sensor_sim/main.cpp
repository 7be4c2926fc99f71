// quorvel-sensor-sim: a simulated voltmeter or ammeter served as a real Bluetooth LE sensor
// through BlueZ, so a Linux machine can stand in for a sensor.

#include <sys/socket.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <cstdio>
#include <string>

#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport_exception.h"
#include "platform/qt_event_loop.h"
#include "sensor_sim/gatt_peripheral.h"

namespace {

// SIGINT and SIGTERM reach the Qt loop through this pair, so the peripheral can say goodbye.
std::array<int, 2> signalPipe{-1, -1};

// Only write() runs here, because it may be called from a signal handler while Qt calls such as
// quit() may not. The byte's value carries nothing; its arrival wakes the notifier in main().
void onSignal(int /*signal*/) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-sensor-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves a simulated Quorvel sensor over Bluetooth LE (BlueZ)."));
    parser.addHelpOption();
    const QCommandLineOption kindOption(QStringLiteral("kind"),
                                        QStringLiteral("voltage or current (default voltage)."),
                                        QStringLiteral("kind"), QStringLiteral("voltage"));
    const QCommandLineOption indexOption(QStringLiteral("index"),
                                         QStringLiteral("Device number from 1 (default 1)."),
                                         QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption adapterOption(QStringLiteral("adapter"),
                                           QStringLiteral("Controller to use (default hci0)."),
                                           QStringLiteral("hciN"), QStringLiteral("hci0"));
    parser.addOptions({kindOption, indexOption, adapterOption});
    // Handles --help and unknown options by itself: it prints the message and ends the process, so
    // the code below sees only options that parsed.
    parser.process(app);

    const auto kind = parser.value(kindOption);
    const auto index = parser.value(indexOption);
    const auto adapter = parser.value(adapterOption);
    bool indexIsNumber = false;
    const int indexValue = index.toInt(&indexIsNumber);
    // toInt() reports failure for text such as "abc" and for numbers too large for an int, so
    // those are refused along with 0 and negatives. The adapter is checked by its prefix alone;
    // whether that controller exists shows up in start().
    if ((kind != QStringLiteral("voltage") && kind != QStringLiteral("current")) ||
        !indexIsNumber || indexValue < 1 || !adapter.startsWith(QStringLiteral("hci"))) {
        std::fprintf(stderr,
                     "quorvel-sensor-sim: expected --kind voltage|current, --index N "
                     "(1 or more), --adapter hciN\n");
        // Exit status 2 marks bad arguments, while 1 below marks a failure to set up the socket
        // pair or the peripheral.
        return 2;
    }

    quorvel::DemoSpec spec;
    try {
        // The spec is looked up by an id built from both options: --kind current --index 3 asks
        // for "demo-current-3". An id that specFor() refuses with its exception ends the run like
        // any other bad argument.
        spec = quorvel::DemoTransport::specFor("demo-" + kind.toStdString() + "-" +
                                               std::to_string(indexValue));
    } catch (const quorvel::SensorTransportException& error) {
        std::fprintf(stderr, "quorvel-sensor-sim: %s\n", error.what());
        return 2;
    }

    // The pair has to exist before the handlers are installed, since onSignal() writes to
    // signalPipe[0], which is -1 until then.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe.data()) != 0) {
        std::perror("quorvel-sensor-sim: socketpair");
        return 1;
    }
    QSocketNotifier signalNotifier(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        // The byte must be taken out of the socket, or the notifier would fire again for as long
        // as it stays readable.
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // The peripheral keeps a reference to the loop, so the loop is declared first and, with locals
    // destroyed in reverse order, outlives it.
    quorvel::QtEventLoop loop;
    quorvel::GattPeripheral peripheral(loop, spec, QStringLiteral("/org/bluez/") + adapter);
    if (!peripheral.start()) {
        return 1;
    }
    const int status = QCoreApplication::exec();
    // quit() only makes exec() return, so the centrals are dropped and the service withdrawn here,
    // while the application object and the loop still exist.
    peripheral.shutDown();
    return status;
}
