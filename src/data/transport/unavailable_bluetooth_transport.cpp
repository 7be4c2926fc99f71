/*
 * Fails inside coroutines: the co_return after each throw never runs, but it makes the function a
 * coroutine returning a Task.
 */
#include "data/transport/unavailable_bluetooth_transport.h"

#include "data/transport/sensor_transport_exception.h"

namespace quorvel {

Task<std::shared_ptr<SensorLink>> UnavailableBluetoothTransport::connect(DiscoveredSensor) {
    throw SensorTransportException(message);
    co_return nullptr;
}

Task<void> UnavailableBluetoothTransport::startScan() {
    throw SensorTransportException(message);
    co_return;
}

}  // namespace quorvel
