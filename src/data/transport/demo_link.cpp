#include "data/transport/demo_link.h"

namespace quorvel {

DemoLink::DemoLink(EventLoop& loop, DemoSpec spec)
    : device_(std::make_shared<DemoSensor>(
          loop, std::move(spec), framePayloadLimit,
          [this](Bytes frame) { control_.emit(std::move(frame)); },
          [this](Bytes frame) { measurement_.emit(std::move(frame)); })) {}

// A send still waiting between fragments keeps the device alive; stopping it keeps it from
// reaching this link's streams afterwards.
DemoLink::~DemoLink() {
    device_->stop();
}

Task<void> DemoLink::subscribe() {
    if (!disposed_ && !device_->isSubscribed()) {
        connection_.emit(true);
        device_->subscribe();
    }
    co_return;
}

Task<void> DemoLink::writeControl(Bytes frame) {
    if (!disposed_) {
        device_->receiveControl(frame);
    }
    co_return;
}

Task<void> DemoLink::dispose() {
    if (disposed_) {
        co_return;
    }
    disposed_ = true;
    device_->stop();
    connection_.emit(false);
    measurement_.close();
    control_.close();
    connection_.close();
}

}  // namespace quorvel
