// quorvel-sensor-sim: a simulated voltmeter or ammeter served as a real Bluetooth LE sensor
// through BlueZ, or on a pseudo-terminal as a wired one, so a Linux machine can stand in for a
// sensor.

#include <pty.h>
#include <termios.h>

#include <sys/socket.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport_exception.h"
#include "platform/qt_event_loop.h"
#include "sensor_sim/gatt_peripheral.h"
#include "sensor_sim/serial_peripheral.h"

namespace {

// SIGINT and SIGTERM reach the Qt loop through this pair, so the peripheral can say goodbye.
std::array<int, 2> signalPipe{-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write() are allowed, so it
// just passes one byte on and leaves the rest to the notifier in main(). The byte's value carries
// nothing: both signals end the run alike.
void onSignal(int /*signal*/) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

// Serves on a raw pseudo-terminal whose other side is linked at `path` until a signal ends the
// run. The simulator keeps that side open too, so a host may close and open it again.
int serveSerial(quorvel::EventLoop& loop, const quorvel::DemoSpec& spec, const QString& path) {
    int master = -1;
    int slave = -1;
    // Raw mode keeps echo, line editing and newline translation off. With echo on, frames written
    // to the master would come back to the simulator as if a host had sent them.
    termios raw{};
    ::cfmakeraw(&raw);
    std::array<char, 128> slaveName{};
    if (::openpty(&master, &slave, slaveName.data(), &raw, nullptr) != 0) {
        std::perror("quorvel-sensor-sim: openpty");
        return 1;
    }
    // QFile::link() does not replace an existing name, so a link left by an earlier run has to go
    // first.
    QFile::remove(path);
    if (!QFile::link(QString::fromLocal8Bit(slaveName.data()), path)) {
        std::fprintf(stderr, "quorvel-sensor-sim: cannot link %s\n", qPrintable(path));
        return 1;
    }
    std::printf("quorvel-sensor-sim: serving %s on %s (%s)\n", spec.name.c_str(), qPrintable(path),
                slaveName.data());
    // stdout is block-buffered when it is a pipe or a file; without the flush, a script waiting
    // for this line would see it only at exit.
    std::fflush(stdout);
    int status = 0;
    {
        // The peripheral owns master and closes it at the end of this scope, so only slave is
        // closed by hand. Slave has to stay open until then: on Linux, reading a master whose last
        // slave has closed fails with EIO, on which the peripheral turns its read notifier off.
        quorvel::SerialPeripheral peripheral(loop, spec, master);
        status = QCoreApplication::exec();
    }
    ::close(slave);
    QFile::remove(path);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-sensor-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves a simulated Quorvel sensor over Bluetooth LE (BlueZ), or on a "
                       "pseudo-terminal with --serial."));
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
    const QCommandLineOption serialOption(
        QStringLiteral("serial"),
        QStringLiteral("Serve on a new pseudo-terminal linked at this path, instead of Bluetooth."),
        QStringLiteral("path"));
    const QCommandLineOption rateOption(
        QStringLiteral("rate"),
        QStringLiteral("Readings a second when asked for the default rate, 1 to 100 (default 10)."),
        QStringLiteral("hz"), QStringLiteral("10"));
    parser.addOptions({kindOption, indexOption, adapterOption, serialOption, rateOption});
    // Ends the process by itself for --help and for unknown options.
    parser.process(app);

    const auto kind = parser.value(kindOption);
    const auto index = parser.value(indexOption);
    const auto adapter = parser.value(adapterOption);
    bool indexIsNumber = false;
    const int indexValue = index.toInt(&indexIsNumber);
    bool rateIsNumber = false;
    const int rate = parser.value(rateOption).toInt(&rateIsNumber);
    // Exit status 2 stands for bad arguments, 1 for a failure while setting up. The index has no
    // upper bound here; specFor() below can still refuse it.
    if ((kind != QStringLiteral("voltage") && kind != QStringLiteral("current")) ||
        !indexIsNumber || indexValue < 1 || !adapter.startsWith(QStringLiteral("hci")) ||
        !rateIsNumber || rate < 1 || rate > quorvel::DemoSensor::maxRateHz) {
        std::fprintf(stderr,
                     "quorvel-sensor-sim: expected --kind voltage|current, --index N "
                     "(1 or more), --adapter hciN, --rate 1..100\n");
        return 2;
    }

    quorvel::DemoSpec spec;
    try {
        // For example, --kind current --index 2 asks for "demo-current-2".
        spec = quorvel::DemoTransport::specFor("demo-" + kind.toStdString() + "-" +
                                               std::to_string(indexValue));
    } catch (const quorvel::SensorTransportException& error) {
        std::fprintf(stderr, "quorvel-sensor-sim: %s\n", error.what());
        return 2;
    }
    spec.defaultRateHz = static_cast<std::uint16_t>(rate);

    // The pair has to exist before the handlers are installed, since onSignal() writes to its
    // descriptor unchecked.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe.data()) != 0) {
        std::perror("quorvel-sensor-sim: socketpair");
        return 1;
    }
    // A byte written before exec() waits in the socket and fires the notifier once the loop runs,
    // so an early signal still ends the run.
    QSocketNotifier signalNotifier(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        // The notifier keeps firing while data is unread, so the byte is taken out.
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // Declared ahead of the peripherals so that it outlives whichever one uses it.
    quorvel::QtEventLoop loop;
    if (parser.isSet(serialOption)) {
        return serveSerial(loop, spec, parser.value(serialOption));
    }
    quorvel::GattPeripheral peripheral(loop, spec, QStringLiteral("/org/bluez/") + adapter);
    if (!peripheral.start()) {
        return 1;
    }
    const int status = QCoreApplication::exec();
    peripheral.shutDown();
    return status;
}
