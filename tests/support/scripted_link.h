#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/transport/sensor_link.h"

namespace quorvel::testing {

// A link whose far end is the test: it records every write, and the test decides what arrives,
// when the connection changes and which calls fail. Delivery is synchronous.
class ScriptedLink final : public SensorLink {
public:
    explicit ScriptedLink(int maxFramePayload = 236) : maxFramePayload_(maxFramePayload) {}

    [[nodiscard]] int maxFramePayload() const override { return maxFramePayload_; }
    Broadcast<Bytes>& measurementStream() override { return measurement_; }
    Broadcast<Bytes>& controlStream() override { return control_; }
    Broadcast<bool>& connectionStream() override { return connection_; }

    Task<void> subscribe() override;
    Task<void> writeControl(Bytes frame) override;
    Task<void> dispose() override;

    // What the session wrote, one encoded frame each.
    [[nodiscard]] const std::vector<Bytes>& writes() const noexcept { return writes_; }
    // The seq of the latest frame written; throws when nothing was.
    [[nodiscard]] std::uint8_t lastRequestSeq() const;
    [[nodiscard]] int subscribeCalls() const noexcept { return subscribeCalls_; }
    [[nodiscard]] int disposeCalls() const noexcept { return disposeCalls_; }

    void receiveControl(const Bytes& bytes) { control_.emit(bytes); }
    // Answers the latest request with one whole response frame of `type`.
    void answerLast(std::uint8_t type, std::vector<std::uint8_t> payload);
    void receiveMeasurement(const Bytes& bytes) { measurement_.emit(bytes); }
    void reportConnection(bool connected) { connection_.emit(connected); }
    void failControlStream(const std::string& message);

    void failSubscribe(const std::string& message) { subscribeFailure_ = message; }
    void failWrites(const std::string& message) { writeFailure_ = message; }

private:
    int maxFramePayload_;
    Broadcast<Bytes> measurement_;
    Broadcast<Bytes> control_;
    Broadcast<bool> connection_;
    std::vector<Bytes> writes_;
    std::string subscribeFailure_;
    std::string writeFailure_;
    int subscribeCalls_ = 0;
    int disposeCalls_ = 0;
};

// The flags of a message sent in one frame: both its first and its last.
constexpr std::uint8_t singleFrame = 0x0C;

// The bytes of an encoded frame.
SensorLink::Bytes frameBytes(std::uint8_t type, std::uint8_t flags, std::uint8_t seq,
                             std::vector<std::uint8_t> payload = {});

}  // namespace quorvel::testing
