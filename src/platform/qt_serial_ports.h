#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "data/transport/wired_transport.h"
#include "host/preferences_store.h"

namespace quorvel {

// The serial ports of this computer, on Qt Serial Port: lists them, opens the one picked at its
// remembered rate (115200 baud unless chosen otherwise), 8 data bits, no parity, one stop bit,
// no flow control, and hands out a QtSerialLink. Failures to open are SensorTransportExceptions
// with a sentence a teacher can act on.
class QtSerialPorts final : public WiredTransport {
public:
    // Followed by the port's name: "wired.baud_rate.ttyUSB0".
    static constexpr const char* baudRateKeyPrefix = "wired.baud_rate.";

    // `extraLocations` are device paths listed as ports besides what the system reports (a
    // simulated sensor's pseudo-terminal). `preferences` remembers each port's rate; without
    // it every port opens at the default rate.
    QtSerialPorts(EventLoop& loop, std::shared_ptr<PreferencesStore> preferences,
                  std::vector<std::string> extraLocations = {});

    [[nodiscard]] std::vector<SerialPortDescription> ports() override;
    Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor sensor) override;

    [[nodiscard]] int baudRate(const std::string& location) const override;
    void setBaudRate(const std::string& location, int baudRate) override;

private:
    EventLoop& loop_;
    std::shared_ptr<PreferencesStore> preferences_;
    std::vector<std::string> extraLocations_;
};

}  // namespace quorvel
