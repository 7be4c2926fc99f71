/*
 * Passes one sensor's traffic between the central and three outgoing streams. The constructor
 * starts forwarding values, connection states and errors; subscribe() then has the notifications
 * switched on, and writeControl() carries frames the other way. The three coroutines hold a
 * shared_ptr to the link while they wait, so a shared_ptr must already own it when they are
 * called.
 */
#include "data/transport/ble_sensor_link.h"

#include <utility>

#include "data/transport/ble_transport.h"
#include "data/transport/sensor_transport_exception.h"

namespace quorvel {

namespace {

// The platform's text stays in the cause, for diagnosis; the user sees the sentence for its kind.
std::exception_ptr friendly(const std::exception_ptr& platformError) {
    return std::make_exception_ptr(
        SensorTransportException(BleTransport::friendlyError(platformError), platformError));
}

}  // namespace

BleSensorLink::BleSensorLink(EventLoop& loop, BleCentral& central, Layout layout)
    : central_(central),
      layout_(std::move(layout)),
      measurement_(loop),
      control_(loop),
      connection_(loop) {
    measurementValues_ =
        central_.characteristicValues(measurementAddress())
            .listen([this](const Bytes& value) { measurement_.emit(value); },
                    [this](std::exception_ptr e) { measurement_.emitError(friendly(e)); });
    controlValues_ = central_.characteristicValues(controlAddress())
                         .listen([this](const Bytes& value) { control_.emit(value); },
                                 [this](std::exception_ptr e) { control_.emitError(friendly(e)); });
    connectionStates_ =
        central_.connectionStates(layout_.connection)
            .listen([this](const bool& up) { connection_.emit(up); },
                    [this](std::exception_ptr e) { connection_.emitError(friendly(e)); });
}

BleCharacteristicAddress BleSensorLink::measurementAddress() const {
    return {layout_.connection, layout_.serviceUuid, layout_.measurementUuid};
}

BleCharacteristicAddress BleSensorLink::controlAddress() const {
    return {layout_.connection, layout_.serviceUuid, layout_.controlUuid};
}

Task<void> BleSensorLink::subscribe() {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        // A failure here skips CONTROL; a failure of CONTROL leaves MEASUREMENT enabled until
        // dispose().
        co_await central_.setNotify(measurementAddress(), true);
        if (layout_.controlNotifies) {
            co_await central_.setNotify(controlAddress(), true);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        std::rethrow_exception(friendly(failure));
    }
}

Task<void> BleSensorLink::writeControl(Bytes frame) {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        co_await central_.write(controlAddress(), std::move(frame), layout_.writeWithoutResponse);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        std::rethrow_exception(friendly(failure));
    }
}

Task<void> BleSensorLink::dispose() {
    if (disposed_) {
        co_return;
    }
    // Set before the first wait, so a second call made meanwhile returns at once, possibly before
    // the first has finished.
    disposed_ = true;
    const auto self = shared_from_this();
    // Each platform step has its own try block, so that one failing does not skip the next.
    // Disconnecting comes last because the notifications are switched off over the connection.
    try {
        co_await central_.setNotify(measurementAddress(), false);
    } catch (...) {
    }
    if (layout_.controlNotifies) {
        try {
            co_await central_.setNotify(controlAddress(), false);
        } catch (...) {
        }
    }
    try {
        co_await central_.disconnectFromDevice(layout_.connection);
    } catch (...) {
    }
    // The inputs are cancelled before the outputs close, so that no event is forwarded into a
    // closed stream. Until here a state change reported during the disconnect still reaches
    // listeners.
    measurementValues_.cancel();
    controlValues_.cancel();
    connectionStates_.cancel();
    measurement_.close();
    control_.close();
    connection_.close();
}

}  // namespace quorvel
