/*
 * Relays the inner link's streams, passing measurement and control chunks through receive, where
 * faults are drawn, and connection changes straight on. Both channels draw from one seeded
 * generator, so which chunk is hit depends on the order in which chunks arrive across the two.
 */
#include "tests/support/fault_injecting_link.h"

#include <stdexcept>

namespace quorvel::testing {

FaultInjectingLink::FaultInjectingLink(std::shared_ptr<SensorLink> inner, FaultPlan plan)
    : inner_(std::move(inner)), plan_(plan), random_(plan.seed) {
    measurement_.input = inner_->measurementStream().listen(
        [this](const Bytes& chunk) { receive(measurement_, chunk); },
        [this](std::exception_ptr error) { measurement_.output.emitError(error); },
        [this] { measurement_.output.close(); });
    control_.input = inner_->controlStream().listen(
        [this](const Bytes& chunk) { receive(control_, chunk); },
        [this](std::exception_ptr error) { control_.output.emitError(error); },
        [this] { control_.output.close(); });
    connectionInput_ = inner_->connectionStream().listen(
        [this](const bool& connected) { connection_.emit(connected); },
        [this](std::exception_ptr error) { connection_.emitError(error); },
        [this] { connection_.close(); });
}

FaultInjectingLink::~FaultInjectingLink() = default;

// The draw lies in [0, 1), so probability 0 never strikes and 1 always does. Even a probability of
// 0 uses up a draw.
bool FaultInjectingLink::strikes(double probability) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
}

void FaultInjectingLink::receive(Channel& channel, Bytes chunk) {
    // A dropped chunk leaves any held one waiting for the next arrival.
    if (strikes(plan_.drop)) {
        ++dropped_;
        return;
    }
    // A held chunk joins this one without another merge draw, so at most two are joined: with
    // merge at 1 and no other faults, chunks 1, 2, 3, 4 leave as 1+2 and 3+4.
    if (channel.held) {
        Bytes merged = std::move(*channel.held);
        channel.held.reset();
        merged.insert(merged.end(), chunk.begin(), chunk.end());
        chunk = std::move(merged);
    } else if (strikes(plan_.merge)) {
        channel.held = std::move(chunk);
        return;
    }
    if (!chunk.empty() && strikes(plan_.corrupt)) {
        const auto at = std::uniform_int_distribution<std::size_t>(0, chunk.size() - 1)(random_);
        // Flips exactly one bit, chosen by the index: byte 10 has bit 2 flipped.
        chunk[at] ^= static_cast<std::uint8_t>(1U << (at % 8));
    }
    if (chunk.size() > 1 && strikes(plan_.split)) {
        // The cut stays within 1 and size - 1, so neither part is empty.
        const auto at = std::uniform_int_distribution<std::size_t>(1, chunk.size() - 1)(random_);
        channel.output.emit(Bytes(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(at)));
        channel.output.emit(Bytes(chunk.begin() + static_cast<std::ptrdiff_t>(at), chunk.end()));
        return;
    }
    channel.output.emit(std::move(chunk));
}

Task<void> FaultInjectingLink::subscribe() {
    co_await inner_->subscribe();
}

Task<void> FaultInjectingLink::writeControl(Bytes frame) {
    if (failingWrites_ > 0) {
        --failingWrites_;
        throw std::runtime_error("injected write failure");
    }
    co_await inner_->writeControl(std::move(frame));
}

Task<void> FaultInjectingLink::dispose() {
    co_await inner_->dispose();
}

}  // namespace quorvel::testing
