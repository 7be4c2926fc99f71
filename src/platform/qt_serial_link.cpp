/*
 * Turns the signals of an open port into stream events. Incoming bytes pass through one splitter
 * and leave as control or measurement chunks, but nothing is read until subscribe() sets its flag.
 * A failing port ends in lose(), reached from the error signal or a short write, while dispose()
 * is the deliberate end. Both close the port, and their flags turn repeated calls into no-ops.
 */
#include "platform/qt_serial_link.h"

#include <span>
#include <utility>

#include "data/transport/sensor_transport_exception.h"
#include "data/transport/serial_failure_text.h"

namespace quorvel {

QtSerialLink::QtSerialLink(EventLoop& loop, std::unique_ptr<QSerialPort> port)
    : port_(std::move(port)), measurement_(loop), control_(loop), connection_(loop) {
    QObject::connect(port_.get(), &QSerialPort::readyRead, port_.get(),
                     [this] { readAvailable(); });
    QObject::connect(port_.get(), &QSerialPort::errorOccurred, port_.get(),
                     [this](QSerialPort::SerialPortError error) { onPortError(error); });
}

QtSerialLink::~QtSerialLink() {
    // The port's signals must not reach a link that is going away.
    port_->disconnect();
}

Task<void> QtSerialLink::subscribe() {
    if (!subscribed_ && !disposed_) {
        subscribed_ = true;
        // Bytes that came in earlier are still in the port's buffer, and readyRead is not emitted
        // again for them, so they are fetched here.
        readAvailable();
    }
    co_return;
}

Task<void> QtSerialLink::writeControl(Bytes frame) {
    if (lost_ || disposed_ || !port_->isOpen()) {
        throw SensorTransportException(serialLostText);
    }
    const auto size = static_cast<qint64>(frame.size());
    if (port_->write(reinterpret_cast<const char*>(frame.data()), size) != size) {
        // Copied before lose(), because closing the port clears its error text.
        const std::string reason = port_->errorString().toStdString();
        lose();
        throw SensorTransportException(serialLostText,
                                       std::make_exception_ptr(std::runtime_error(reason)));
    }
    co_return;
}

Task<void> QtSerialLink::dispose() {
    if (disposed_) {
        co_return;
    }
    disposed_ = true;
    // Disconnected first, so that closing cannot reach onPortError(); unlike lose(), this end
    // emits no false on the connection stream.
    port_->disconnect();
    port_->close();
    measurement_.close();
    control_.close();
    connection_.close();
}

void QtSerialLink::readAvailable() {
    if (!subscribed_ || disposed_) {
        return;
    }
    const QByteArray bytes = port_->readAll();
    if (bytes.isEmpty()) {
        return;
    }
    const auto split = splitter_.add(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    // Control goes out first whatever the order within the chunk, so the two streams together do
    // not tell which frame arrived earlier.
    if (!split.control.empty()) {
        control_.emit(Bytes(split.control.begin(), split.control.end()));
    }
    if (!split.measurement.empty()) {
        measurement_.emit(Bytes(split.measurement.begin(), split.measurement.end()));
    }
}

void QtSerialLink::onPortError(QSerialPort::SerialPortError error) {
    // A removed USB adapter reports a resource error; a pseudo-terminal whose other side closed
    // fails every read from then on. A write error is raised by the write itself.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
        error == QSerialPort::DeviceNotFoundError || error == QSerialPort::PermissionError) {
        lose();
    }
}

void QtSerialLink::lose() {
    if (lost_ || disposed_) {
        return;
    }
    // Set before close(), so an error signalled while closing returns at the check above and false
    // is emitted only once.
    lost_ = true;
    port_->close();
    connection_.emit(false);
}

}  // namespace quorvel
