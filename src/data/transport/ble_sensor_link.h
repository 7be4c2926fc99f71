#pragma once

#include <memory>
#include <string>

#include "base/broadcast.h"
#include "base/event_loop.h"
#include "base/subscription.h"
#include "data/transport/ble_central.h"
#include "data/transport/sensor_link.h"

namespace quorvel {

// A connected sensor over two GATT characteristics of one service: control frames are written to
// CONTROL, and what MEASUREMENT and CONTROL notify comes out on the two byte streams, one
// characteristic value per event. Its streams deliver in later loop steps. Its failures are
// SensorTransportExceptions with the sentence the user sees; the platform's error is their cause.
//
// Owned by a shared_ptr (disposal waits on the platform).
class BleSensorLink final : public SensorLink, public std::enable_shared_from_this<BleSensorLink> {
public:
    struct Layout {
        BleConnection connection;
        // The UUIDs as the platform reported them.
        std::string serviceUuid;
        std::string measurementUuid;
        std::string controlUuid;
        int maxFramePayload = 12;
        bool writeWithoutResponse = false;
        bool controlNotifies = false;
    };

    // Forwards the connection's value and connection streams at once; enables no notification.
    BleSensorLink(EventLoop& loop, BleCentral& central, Layout layout);

    [[nodiscard]] const Layout& layout() const noexcept { return layout_; }

    [[nodiscard]] int maxFramePayload() const override { return layout_.maxFramePayload; }
    Broadcast<Bytes>& measurementStream() override { return measurement_; }
    Broadcast<Bytes>& controlStream() override { return control_; }
    Broadcast<bool>& connectionStream() override { return connection_; }

    // Enables MEASUREMENT's notifications, then CONTROL's when it can notify.
    Task<void> subscribe() override;
    Task<void> writeControl(Bytes frame) override;
    // Disables the notifications and disconnects, ignoring failures, then closes the streams.
    // It touches only its own connection, even when the sensor has been connected again since.
    Task<void> dispose() override;

private:
    [[nodiscard]] BleCharacteristicAddress measurementAddress() const;
    [[nodiscard]] BleCharacteristicAddress controlAddress() const;

    BleCentral& central_;
    Layout layout_;
    Broadcast<Bytes> measurement_;
    Broadcast<Bytes> control_;
    Broadcast<bool> connection_;
    Subscription measurementValues_;
    Subscription controlValues_;
    Subscription connectionStates_;
    bool disposed_ = false;
};

}  // namespace quorvel
