#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "data/transport/sensor_link.h"

namespace quorvel::testing {

// How often each fault strikes a received chunk, as probabilities from 0 to 1.
struct FaultPlan {
    double drop = 0.0;
    double split = 0.0;
    double merge = 0.0;
    double corrupt = 0.0;
    std::uint32_t seed = 1;
};

// Wraps a link and damages what it receives the way a poor radio does: chunks dropped, split in
// two, merged with the next one, or with one byte flipped. Writes can be made to fail on demand.
// Connection changes pass unchanged.
class FaultInjectingLink final : public SensorLink {
public:
    FaultInjectingLink(std::shared_ptr<SensorLink> inner, FaultPlan plan);
    ~FaultInjectingLink() override;

    [[nodiscard]] int maxFramePayload() const override { return inner_->maxFramePayload(); }
    Broadcast<Bytes>& measurementStream() override { return measurement_.output; }
    Broadcast<Bytes>& controlStream() override { return control_.output; }
    Broadcast<bool>& connectionStream() override { return connection_; }

    Task<void> subscribe() override;
    Task<void> writeControl(Bytes frame) override;
    Task<void> dispose() override;

    // The next `count` writes fail without reaching the inner link.
    void failNextWrites(int count) { failingWrites_ = count; }

    [[nodiscard]] int droppedChunks() const { return dropped_; }

private:
    struct Channel {
        Broadcast<Bytes> output;
        std::optional<Bytes> held;
        Subscription input;
    };

    void receive(Channel& channel, Bytes chunk);
    bool strikes(double probability);

    std::shared_ptr<SensorLink> inner_;
    FaultPlan plan_;
    std::mt19937 random_;
    Channel measurement_;
    Channel control_;
    Broadcast<bool> connection_;
    Subscription connectionInput_;
    int failingWrites_ = 0;
    int dropped_ = 0;
};

}  // namespace quorvel::testing
