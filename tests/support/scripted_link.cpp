/*
 * Plays the device end of a link in memory: requests collect in one list, and the test's answers
 * go out through the broadcasts a session listens to. An answer borrows its seq from the newest
 * recorded request, so something must be written before answerLast is called.
 */
#include "tests/support/scripted_link.h"

#include <stdexcept>

#include "domain/protocol/sensor_frame.h"

namespace quorvel::testing {
namespace {

constexpr std::uint8_t answerFlags =
    SensorFrame::flagStart | SensorFrame::flagEnd | SensorFrame::flagResponse;

}  // namespace

Task<void> ScriptedLink::subscribe() {
    // Counted ahead of the failure check, so attempts that throw count as well.
    ++subscribeCalls_;
    if (!subscribeFailure_.empty()) {
        throw std::runtime_error(subscribeFailure_);
    }
    co_return;
}

Task<void> ScriptedLink::writeControl(Bytes frame) {
    // A write that fails leaves no record, so lastRequestSeq still reports the last one that
    // succeeded.
    if (!writeFailure_.empty()) {
        throw std::runtime_error(writeFailure_);
    }
    writes_.push_back(std::move(frame));
    co_return;
}

Task<void> ScriptedLink::dispose() {
    ++disposeCalls_;
    measurement_.close();
    control_.close();
    connection_.close();
    co_return;
}

std::uint8_t ScriptedLink::lastRequestSeq() const {
    // Calling back() on an empty vector is undefined behaviour.
    if (writes_.empty()) {
        throw std::logic_error("no request was written");
    }
    return SensorFrame::decode(writes_.back()).seq();
}

void ScriptedLink::answerLast(std::uint8_t type, std::vector<std::uint8_t> payload) {
    receiveControl(frameBytes(type, answerFlags, lastRequestSeq(), std::move(payload)));
}

void ScriptedLink::failControlStream(const std::string& message) {
    control_.emitError(std::make_exception_ptr(std::runtime_error(message)));
}

SensorLink::Bytes frameBytes(std::uint8_t type, std::uint8_t flags, std::uint8_t seq,
                             std::vector<std::uint8_t> payload) {
    return SensorFrame(type, flags, seq, std::move(payload)).encode();
}

}  // namespace quorvel::testing
