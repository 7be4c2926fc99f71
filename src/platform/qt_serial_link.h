#pragma once

#include <QSerialPort>
#include <memory>

#include "base/broadcast.h"
#include "base/event_loop.h"
#include "data/transport/sensor_link.h"
#include "domain/protocol/frame_channel_splitter.h"

namespace quorvel {

// A connected sensor on an open serial port. The one byte stream carries the frames of both
// channels; the splitter hands each frame to the stream of its type. Received bytes are
// delivered, in later loop steps, from subscribe() on. A port that fails or goes away (the cable
// pulled) reports the connection lost once and is closed.
//
// Owned by a shared_ptr, as every link is.
class QtSerialLink final : public SensorLink, public std::enable_shared_from_this<QtSerialLink> {
public:
    // A serial line has no packet size; frames may carry the protocol's largest payload.
    static constexpr int framePayloadLimit = 236;

    // Takes an open port.
    QtSerialLink(EventLoop& loop, std::unique_ptr<QSerialPort> port);
    ~QtSerialLink() override;

    [[nodiscard]] int maxFramePayload() const override { return framePayloadLimit; }
    Broadcast<Bytes>& measurementStream() override { return measurement_; }
    Broadcast<Bytes>& controlStream() override { return control_; }
    Broadcast<bool>& connectionStream() override { return connection_; }

    Task<void> subscribe() override;
    // Queues the frame on the port; fails with SensorTransportException once the port has gone.
    Task<void> writeControl(Bytes frame) override;
    Task<void> dispose() override;

private:
    void readAvailable();
    void onPortError(QSerialPort::SerialPortError error);
    void lose();

    std::unique_ptr<QSerialPort> port_;
    FrameChannelSplitter splitter_;
    Broadcast<Bytes> measurement_;
    Broadcast<Bytes> control_;
    Broadcast<bool> connection_;
    bool subscribed_ = false;
    bool lost_ = false;
    bool disposed_ = false;
};

}  // namespace quorvel
