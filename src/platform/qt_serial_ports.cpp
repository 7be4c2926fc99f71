/*
 * Lists serial ports, keeps a rate for each and opens the chosen one as a link. ports() merges
 * what Qt enumerates with the extra paths and passes the result through SerialPortChoice.
 * connect() turns the sensor's id back into a device path, opens the port, applies the rate
 * baudRate() finds for it and hands the port to a QtSerialLink. A failure on that way is
 * classified as a SerialOpenFailure, whose text becomes the exception's message.
 */
#include "platform/qt_serial_ports.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <utility>

#include "data/transport/sensor_transport_exception.h"
#include "data/transport/serial_failure_text.h"
#include "data/transport/serial_port_choice.h"
#include "platform/qt_serial_link.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quorvel {

namespace {

// A constant instead of an #ifdef at each use: the Linux branch is compiled everywhere, and the
// value can be passed to serialOpenFailureText().
constexpr bool onLinux =
#ifdef Q_OS_LINUX
    true;
#else
    false;
#endif

// Keeps the last path component: "/dev/ttyUSB0" gives "ttyUSB0". Preference keys are built from
// it, so two paths ending in the same name share one rate.
std::string portNameOf(const std::string& location) {
    return QFileInfo(QString::fromStdString(location)).fileName().toStdString();
}

// sysfs gives the type of the chip behind a legacy port without opening it; 0 means none.
bool isAbsentUart(const QString& portName) {
    if (!onLinux || !portName.startsWith(QStringLiteral("ttyS"))) {
        return false;
    }
    QFile type(QStringLiteral("/sys/class/tty/%1/type").arg(portName));
    // The file's text ends in a newline, hence trimmed(). If it cannot be opened, the port is not
    // marked absent.
    return type.open(QIODevice::ReadOnly) && type.readAll().trimmed() == "0";
}

SerialPortDescription describe(const QSerialPortInfo& info) {
    SerialPortDescription port;
    port.portName = info.portName().toStdString();
    port.systemLocation = info.systemLocation().toStdString();
    port.description = info.description().toStdString();
    port.manufacturer = info.manufacturer().toStdString();
    port.serialNumber = info.serialNumber().toStdString();
    if (info.hasVendorIdentifier()) {
        port.vendorId = info.vendorIdentifier();
    }
    if (info.hasProductIdentifier()) {
        port.productId = info.productIdentifier();
    }
    port.absentUart = isAbsentUart(info.portName());
    return port;
}

// On Unix, a PermissionError on a path this user may read and write gives busy; when access()
// fails it gives notPermitted.
SerialOpenFailure kindOf(QSerialPort::SerialPortError error, const std::string& location) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return SerialOpenFailure::missing;
        case QSerialPort::PermissionError:
#ifdef Q_OS_UNIX
            // Qt reports a port another program holds as a permission error too.
            return ::access(location.c_str(), R_OK | W_OK) == 0 ? SerialOpenFailure::busy
                                                                : SerialOpenFailure::notPermitted;
#else
            // Windows refuses a port that another program holds with "access denied".
            (void)location;
            return SerialOpenFailure::busy;
#endif
        default:
            return SerialOpenFailure::other;
    }
}

}  // namespace

QtSerialPorts::QtSerialPorts(EventLoop& loop, std::shared_ptr<PreferencesStore> preferences,
                             std::vector<std::string> extraLocations)
    : loop_(loop),
      preferences_(std::move(preferences)),
      extraLocations_(std::move(extraLocations)) {}

std::vector<SerialPortDescription> QtSerialPorts::ports() {
    std::vector<SerialPortDescription> listed;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        listed.push_back(describe(info));
    }
    for (const std::string& location : extraLocations_) {
        // Compared as exact text, so another spelling of the same device, such as a symbolic link,
        // counts as a separate port. A path that does not exist now is left out and looked for
        // again on the next call.
        const bool known = std::ranges::any_of(listed, [&](const SerialPortDescription& port) {
            return port.systemLocation == location;
        });
        if (!known && QFileInfo::exists(QString::fromStdString(location))) {
            SerialPortDescription port;
            port.portName = portNameOf(location);
            port.systemLocation = location;
            listed.push_back(std::move(port));
        }
    }
    return SerialPortChoice::choosable(std::move(listed));
}

int QtSerialPorts::baudRate(const std::string& location) const {
    if (preferences_) {
        if (const auto stored = preferences_->readInt(baudRateKeyPrefix + portNameOf(location))) {
            // Checked on reading as well as on writing, since the stored number need not come from
            // setBaudRate().
            return SerialPortChoice::supportedBaudRate(static_cast<int>(*stored));
        }
    }
    return SerialPortChoice::defaultBaudRate;
}

void QtSerialPorts::setBaudRate(const std::string& location, int baudRate) {
    if (preferences_) {
        preferences_->writeInt(baudRateKeyPrefix + portNameOf(location),
                               SerialPortChoice::supportedBaudRate(baudRate));
    }
}

Task<std::shared_ptr<SensorLink>> QtSerialPorts::connect(DiscoveredSensor sensor) {
    const std::string location = SerialPortChoice::locationOf(sensor.id);
    const std::string portName = portNameOf(location);
    if (location.empty()) {
        // An empty path yields no port name, so the text is given the sensor's id instead.
        throw SensorTransportException(
            serialOpenFailureText(SerialOpenFailure::missing, sensor.id, onLinux));
    }
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(QString::fromStdString(location));
    if (!port->open(QIODevice::ReadWrite)) {
        const auto kind = kindOf(port->error(), location);
        const std::string reason = port->errorString().toStdString();
        throw SensorTransportException(serialOpenFailureText(kind, portName, onLinux, reason),
                                       std::make_exception_ptr(std::runtime_error(reason)));
    }
    // Applied to the open port, so a setting the driver refuses shows here as false. && stops at
    // the first refusal, which leaves errorString() describing that step.
    const bool configured =
        port->setBaudRate(baudRate(location)) && port->setDataBits(QSerialPort::Data8) &&
        port->setParity(QSerialPort::NoParity) && port->setStopBits(QSerialPort::OneStop) &&
        port->setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        const std::string reason = port->errorString().toStdString();
        throw SensorTransportException(
            serialOpenFailureText(SerialOpenFailure::other, portName, onLinux, reason),
            std::make_exception_ptr(std::runtime_error(reason)));
    }
    // Whatever the device sent before it was opened belongs to no request of this session.
    port->clear(QSerialPort::Input);
    // The link takes over the open, configured port; on the throwing paths above, the local
    // pointer destroys the port, which closes it.
    co_return std::make_shared<QtSerialLink>(loop_, std::move(port));
}

}  // namespace quorvel
