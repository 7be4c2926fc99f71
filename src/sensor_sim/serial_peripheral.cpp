#include "sensor_sim/serial_peripheral.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "domain/protocol/sensor_frame.h"

namespace quorvel {

SerialPeripheral::SerialPeripheral(EventLoop& loop, DemoSpec spec, int fd, Bytes noise)
    : fd_(fd),
      noise_(std::move(noise)),
      device_(std::make_shared<DemoSensor>(
          loop, std::move(spec), static_cast<int>(SensorFrame::maxPayloadLength),
          [this](const DemoSensor::Bytes& frame) { send(frame); },
          [this](const DemoSensor::Bytes& frame) { send(frame); })),
      readable_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)) {
    // A host that stops reading must not hold the simulator still: frames that do not fit the
    // line are dropped.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, readable_.get(),
                     [this] { readAvailable(); });
}

SerialPeripheral::~SerialPeripheral() {
    device_->stop();
    close();
}

void SerialPeripheral::readAvailable() {
    std::array<std::uint8_t, 512> buffer{};
    const auto count = ::read(fd_, buffer.data(), buffer.size());
    if (count <= 0) {
        if (count < 0 && errno == EAGAIN) {
            return;
        }
        // The host closed its side; a pseudo-terminal then reads as an error until reopened.
        readable_->setEnabled(count != 0 && errno != EIO);
        return;
    }
    device_->subscribe();
    for (const auto& frame :
         parser_.add(std::span(buffer.data(), static_cast<std::size_t>(count)))) {
        const SensorFrame request(frame);
        try {
            device_->receiveControl(request.encode());
        } catch (const std::exception&) {
            // A request the device cannot read gets no answer, as on a real sensor.
        }
    }
}

void SerialPeripheral::send(const Bytes& frame) {
    if (!noise_.empty()) {
        write(noise_);
    }
    write(frame);
}

void SerialPeripheral::write(const Bytes& bytes) const {
    if (fd_ < 0) {
        return;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const auto count = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // No reader on the other side or a full line: the frame is lost, as on a cable.
            return;
        }
        written += static_cast<std::size_t>(count);
    }
}

void SerialPeripheral::close() {
    if (fd_ >= 0) {
        readable_->setEnabled(false);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace quorvel
