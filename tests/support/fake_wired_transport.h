/*
 * Plays the wired transport from public fields that a test sets beforehand and reads afterwards.
 * Port lists and baud rates live in memory, and connect() picks its outcome from the fields as
 * they stand when its body runs, whichever sensor it is given.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "data/transport/demo_link.h"
#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport_exception.h"
#include "data/transport/serial_port_choice.h"
#include "data/transport/wired_transport.h"
#include "tests/support/passive_link.h"

namespace quorvel {

// Serial ports that come and go as the test says. Each connect gives a simulated voltmeter, a
// line on which nothing answers, or the failure the test set.
class FakeWiredTransport final : public WiredTransport {
public:
    explicit FakeWiredTransport(EventLoop& loop) : loop_(loop) {}

    std::vector<SerialPortDescription> ports() override { return listed; }

    [[nodiscard]] int baudRate(const std::string& location) const override {
        const auto found = baudRates.find(location);
        // A location with no stored rate reads as the default without gaining an entry in the map.
        return found != baudRates.end() ? found->second : SerialPortChoice::defaultBaudRate;
    }
    void setBaudRate(const std::string& location, int baudRate) override {
        baudRates[location] = baudRate;
    }

    Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor) override {
        // Counted before the outcome is chosen, so failed attempts count too.
        ++connects;
        // A set failure wins over `answers`.
        if (failure) {
            throw SensorTransportException(*failure);
        }
        if (!answers) {
            co_return std::make_shared<PassiveLink>();
        }
        // Shared with the caller, so the test can still reach the link after the caller lets go;
        // failed or unanswered connects leave the earlier one here.
        last = std::make_shared<DemoLink>(loop_, DemoTransport::specFor("demo-voltage-1"));
        co_return last;
    }

    // A USB port as a CH340 adapter reports it.
    [[nodiscard]] static SerialPortDescription usbPort(const std::string& name) {
        SerialPortDescription port;
        port.portName = name;
        port.systemLocation = "/dev/" + name;
        port.description = "USB Serial";
        port.manufacturer = "QinHeng Electronics";
        // The same for each port made here, so two of them differ only in name and location.
        port.serialNumber = "5A7B0012";
        port.vendorId = 0x1A86;
        port.productId = 0x7523;
        return port;
    }

    std::vector<SerialPortDescription> listed;
    std::map<std::string, int> baudRates;
    bool answers = true;
    std::optional<std::string> failure;
    int connects = 0;
    std::shared_ptr<DemoLink> last;

private:
    EventLoop& loop_;
};

}  // namespace quorvel
