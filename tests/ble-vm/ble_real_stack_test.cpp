// Runs in the Bluetooth test guest: starts quorvel-sensor-sim on one virtual controller and talks
// to it from the other through Qt Bluetooth and BlueZ, checking the sensor protocol end to end.
// Prints one "PASS name" or "FAIL name: why" line per check and "FIGURE name value" lines.
//
// Usage: ble_real_stack_test <quorvel-sensor-sim> <sensor adapter hciN> <central address>

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QProcess>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/protocol/byte_reader.h"
#include "domain/protocol/byte_writer.h"
#include "domain/protocol/frame_reassembler.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/sensor_frame.h"
#include "platform/qt_event_loop.h"

namespace {

using namespace quorvel;
using Bytes = std::vector<std::uint8_t>;

const QBluetoothUuid serviceUuid(QStringLiteral("d7a50001-6b1e-4c2a-9f3d-1a2b3c4d5e6f"));
const QBluetoothUuid measurementUuid(QStringLiteral("d7a50002-6b1e-4c2a-9f3d-1a2b3c4d5e6f"));
const QBluetoothUuid controlUuid(QStringLiteral("d7a50003-6b1e-4c2a-9f3d-1a2b3c4d5e6f"));

int passed = 0;
int failed = 0;

bool check(bool ok, const char* name, const std::string& detail = {}) {
    if (ok) {
        ++passed;
        std::printf("PASS %s\n", name);
    } else {
        ++failed;
        std::printf("FAIL %s%s%s\n", name, detail.empty() ? "" : ": ", detail.c_str());
    }
    std::fflush(stdout);
    return ok;
}

void figure(const char* name, double value) {
    std::printf("FIGURE %s %.1f\n", name, value);
    std::fflush(stdout);
}

// Runs the Qt loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

Bytes toBytes(const QByteArray& value) {
    return {value.begin(), value.end()};
}

QByteArray toQByteArray(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// What the central has received, decoded as it arrives.
struct Inbox {
    explicit Inbox(const EventLoop& loop) : reassembler(loop) {}

    FrameReassembler reassembler;
    std::vector<SensorFrame> messages;
    std::vector<Measurement> measurements;
    int controlFrames = 0;
    bool accepting = false;

    void onControl(const QByteArray& value) {
        if (!accepting) {
            return;
        }
        ++controlFrames;
        if (auto message = reassembler.add(SensorFrame::decode(toBytes(value)))) {
            messages.push_back(std::move(*message));
        }
    }

    void onMeasurement(const QByteArray& value) {
        if (!accepting) {
            return;
        }
        const auto frame = SensorFrame::decode(toBytes(value));
        if (frame.type() == MessageType::measurement) {
            measurements.push_back(
                MeasurementCodec::decode(frame.payload(), std::chrono::system_clock::now()));
        }
    }

    std::optional<SensorFrame> response(std::uint8_t type, std::uint8_t seq) const {
        for (const auto& message : messages) {
            if (message.type() == type && message.seq() == seq &&
                (message.flags() & SensorFrame::flagResponse) != 0) {
                return message;
            }
        }
        return std::nullopt;
    }
};

int run(const QString& simulator, const QString& sensorAdapter, const QBluetoothAddress& central) {
    QtEventLoop loop;
    Inbox inbox(loop);

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QByteArray simOutput;
    QObject::connect(&sim, &QProcess::readyReadStandardOutput,
                     [&] { simOutput += sim.readAllStandardOutput(); });
    sim.start(simulator,
              {QStringLiteral("--kind"), QStringLiteral("voltage"), QStringLiteral("--index"),
               QStringLiteral("2"), QStringLiteral("--adapter"), sensorAdapter});
    if (!check(waitFor([&] { return simOutput.contains("serving"); }, 15000),
               "the simulator registers its service", simOutput.toStdString())) {
        return 1;
    }

    QElapsedTimer sinceScan;
    sinceScan.start();
    QBluetoothDeviceDiscoveryAgent agent(central);
    agent.setLowEnergyDiscoveryTimeout(30000);
    std::optional<QBluetoothDeviceInfo> found;
    const auto consider = [&](const QBluetoothDeviceInfo& info) {
        if (!found && info.serviceUuids().contains(serviceUuid)) {
            found = info;
        }
    };
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, consider);
    QObject::connect(
        &agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated,
        [&](const QBluetoothDeviceInfo& info, QBluetoothDeviceInfo::Fields) { consider(info); });
    agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    if (!check(waitFor([&] { return found.has_value(); }, 30000),
               "a scan finds the sensor by its service", agent.errorString().toStdString())) {
        return 1;
    }
    agent.stop();
    check(found->name() == QStringLiteral("PZ-Voltage"), "the sensor advertises its name",
          found->name().toStdString());

    std::unique_ptr<QLowEnergyController> controller(
        QLowEnergyController::createCentral(*found, central));
    bool disconnected = false;
    QObject::connect(controller.get(), &QLowEnergyController::disconnected,
                     [&] { disconnected = true; });
    controller->connectToDevice();
    if (!check(waitFor([&] { return controller->state() == QLowEnergyController::ConnectedState; },
                       20000),
               "the central connects", controller->errorString().toStdString())) {
        return 1;
    }
    bool servicesKnown = false;
    QObject::connect(controller.get(), &QLowEnergyController::discoveryFinished,
                     [&] { servicesKnown = true; });
    controller->discoverServices();
    waitFor([&] { return servicesKnown; }, 12000);
    std::unique_ptr<QLowEnergyService> service(controller->createServiceObject(serviceUuid));
    if (!check(service != nullptr, "the sensor service is found after connecting")) {
        return 1;
    }
    service->discoverDetails();
    waitFor([&] { return service->state() == QLowEnergyService::RemoteServiceDiscovered; }, 12000);
    const auto measurement = service->characteristic(measurementUuid);
    const auto control = service->characteristic(controlUuid);
    const auto controlProperties = control.properties();
    if (!check(measurement.isValid() && control.isValid() &&
                   (measurement.properties() & QLowEnergyCharacteristic::Notify) &&
                   (controlProperties & QLowEnergyCharacteristic::Write) &&
                   (controlProperties & QLowEnergyCharacteristic::WriteNoResponse) &&
                   (controlProperties & QLowEnergyCharacteristic::Notify),
               "MEASUREMENT notifies; CONTROL is writable both ways and notifies")) {
        return 1;
    }

    QObject::connect(service.get(), &QLowEnergyService::characteristicChanged,
                     [&](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                         if (characteristic.uuid() == measurementUuid) {
                             inbox.onMeasurement(value);
                         } else if (characteristic.uuid() == controlUuid) {
                             inbox.onControl(value);
                         }
                     });
    int descriptorsWritten = 0;
    QObject::connect(service.get(), &QLowEnergyService::descriptorWritten,
                     [&] { ++descriptorsWritten; });
    const auto cccd = QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration;
    service->writeDescriptor(measurement.descriptor(cccd),
                             QLowEnergyCharacteristic::CCCDEnableNotification);
    service->writeDescriptor(control.descriptor(cccd),
                             QLowEnergyCharacteristic::CCCDEnableNotification);
    // Qt reports the characteristics' initial values during discovery: only later ones count.
    const bool subscribed = waitFor([&] { return descriptorsWritten == 2; }, 10000);
    inbox.accepting = true;
    if (!check(subscribed, "notifications are enabled on both characteristics")) {
        return 1;
    }
    const int mtu = controller->mtu();
    // Qt's BlueZ D-Bus backend reports -1: the sensor side reports the real figure below.
    figure("central-reported-mtu", mtu);

    std::uint8_t nextSeq = 1;
    const auto request = [&](std::uint8_t type, const Bytes& payload) {
        const auto seq = nextSeq++;
        const SensorFrame frame(type, SensorFrame::flagStart | SensorFrame::flagEnd, seq, payload);
        service->writeCharacteristic(control, toQByteArray(frame.encode()),
                                     QLowEnergyService::WriteWithResponse);
        std::optional<SensorFrame> answer;
        waitFor([&] { return (answer = inbox.response(type, seq)).has_value(); }, 5000);
        return answer;
    };

    const auto info = request(MessageType::info, {});
    if (check(info.has_value(), "the information request is answered")) {
        const auto decoded = InfoMessage::decode(info->payload());
        check(decoded.model == "PZ-Voltage" && decoded.serialNumber == "PZ-V-0002" &&
                  decoded.channels.size() == 1 && decoded.channels[0].rawMax == 4000,
              "the information reassembles to the voltmeter's description",
              decoded.model + " " + decoded.serialNumber);
        // The frames the answer came in show the payload limit the sensor used.
        figure("info-payload-bytes", static_cast<double>(info->payload().size()));
        figure("control-frames-so-far", inbox.controlFrames);
    }

    ByteWriter start;
    start.u16(1);
    start.u8(1);
    start.u16(10);
    const auto streaming = request(MessageType::setStream, start.takeBytes());
    check(streaming.has_value() && streaming->payload().size() == 9 && streaming->payload()[2] == 1,
          "streaming starts");
    figure("scan-to-streaming-ms", static_cast<double>(sinceScan.elapsed()));
    QElapsedTimer streamClock;
    streamClock.start();
    const auto firstCount = inbox.measurements.size();
    const bool enough = waitFor([&] { return inbox.measurements.size() >= firstCount + 20; }, 8000);
    const auto received = inbox.measurements.size() - firstCount;
    check(enough, "at least 20 measurements arrive", std::to_string(received));
    if (received > 1) {
        figure("measurements-per-second", static_cast<double>(received - 1) * 1000.0 /
                                              static_cast<double>(streamClock.elapsed()));
    }
    bool plausible = !inbox.measurements.empty();
    for (const auto& value : inbox.measurements) {
        // Index 2 swings 1.65 V around 11.4 V with 0.04 V of noise.
        plausible = plausible && value.channel == 0 && value.status == 0 && value.raw >= 970 &&
                    value.raw <= 1310;
    }
    check(plausible, "the measurements are plausible voltages");

    const auto identify = request(MessageType::identify, {});
    check(identify.has_value() && identify->payload().size() == 1 && identify->payload()[0] == 0,
          "identify is acknowledged");
    const auto zero = request(MessageType::zero, {0});
    check(zero.has_value() && zero->payload().size() == 6 && zero->payload()[1] == 0,
          "zeroing channel 0 succeeds");

    ByteWriter stop;
    stop.u16(1);
    stop.u8(0);
    stop.u16(10);
    const auto stopped = request(MessageType::setStream, stop.takeBytes());
    check(stopped.has_value() && stopped->payload().size() == 9 && stopped->payload()[2] == 0,
          "streaming stops");
    waitFor([] { return false; }, 300);
    const auto afterStop = inbox.measurements.size();
    waitFor([] { return false; }, 700);
    check(inbox.measurements.size() == afterStop, "no measurements after stopping");

    ByteWriter restart;
    restart.u16(1);
    restart.u8(1);
    restart.u16(10);
    const auto again = request(MessageType::setStream, restart.takeBytes());
    const auto beforeKill = inbox.measurements.size();
    waitFor([&] { return inbox.measurements.size() >= beforeKill + 3; }, 3000);
    check(again.has_value() && inbox.measurements.size() >= beforeKill + 3, "streaming resumes");

    // The simulator reports the MTU BlueZ gave it and the payload limit that follows.
    const auto mtuLine = simOutput.indexOf("link MTU ");
    if (mtuLine >= 0) {
        const auto line = simOutput.mid(mtuLine, simOutput.indexOf('\n', mtuLine) - mtuLine);
        std::printf("FIGURE sensor-side %s\n", line.constData());
    }
    check(mtuLine >= 0, "the sensor learns the link's MTU from its writes");

    sim.terminate();
    check(waitFor([&] { return disconnected; }, 20000),
          "the central sees the link drop when the simulator is killed mid-stream");
    check(sim.waitForFinished(10000) && sim.exitStatus() == QProcess::NormalExit &&
              sim.exitCode() == 0,
          "the simulator exits cleanly");
    service.reset();
    controller.reset();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <quorvel-sensor-sim> <sensor adapter> <central address>\n",
                     argv[0]);
        return 2;
    }
    run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
        QBluetoothAddress(QString::fromLocal8Bit(argv[3])));
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
