#pragma once

#include <QSocketNotifier>
#include <memory>

#include "base/event_loop.h"
#include "data/transport/demo_sensor.h"
#include "data/transport/demo_spec.h"
#include "domain/protocol/frame_stream_parser.h"

namespace quorvel {

// A simulated sensor on a serial line: the same DemoSensor, its frames of both channels written
// to one file descriptor (a pseudo-terminal's master side or a real tty), the host's frames read
// from it. It sends its unsolicited device information once the host first writes.
class SerialPeripheral {
public:
    using Bytes = DemoSensor::Bytes;

    // Takes the descriptor, open for reading and writing; closes it when destroyed. `noise` is
    // written before every frame, as a poor cable would add it.
    SerialPeripheral(EventLoop& loop, DemoSpec spec, int fd, Bytes noise = {});
    ~SerialPeripheral();
    SerialPeripheral(const SerialPeripheral&) = delete;
    SerialPeripheral& operator=(const SerialPeripheral&) = delete;

    [[nodiscard]] const DemoSensor& device() const { return *device_; }
    // false once the line has gone (the other side closed) or a write failed.
    [[nodiscard]] bool isOpen() const noexcept { return fd_ >= 0; }

private:
    void readAvailable();
    void send(const Bytes& frame);
    void write(const Bytes& bytes) const;
    void close();

    int fd_;
    Bytes noise_;
    std::shared_ptr<DemoSensor> device_;
    FrameStreamParser parser_;
    std::unique_ptr<QSocketNotifier> readable_;
};

}  // namespace quorvel
