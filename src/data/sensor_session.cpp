/*
 * Turns calls into framed requests on the control stream and turns incoming bytes back into
 * results and broadcasts. request() files an entry in pending_ under a one-byte sequence number
 * and writeRequest() sends the fragments. An answer, a NACK, a timeout, a failed write, a lost
 * link, a reused number or dispose() then takes that entry out and settles its completion. Control
 * messages without the response flag and all measurement messages are never matched by their own
 * sequence number; they feed the outputs or errors_.
 */
#include "data/sensor_session.h"

#include "data/failure_text.h"
#include "domain/protocol/frame_codec.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"

namespace quorvel {

namespace {

ProtocolException sessionClosed() {
    return {ProtocolError::notReady, "会话已关闭"};
}

}  // namespace

SensorSession::SensorSession(EventLoop& loop, std::shared_ptr<SensorLink> link)
    : loop_(loop),
      link_(std::move(link)),
      control_(loop),
      measurement_(loop),
      measurements_(loop),
      infoUpdates_(loop),
      streamStates_(loop),
      events_(loop),
      errors_(loop),
      connectionChanges_(loop) {
    // The callbacks hold a bare this, because shared_from_this() cannot be used before
    // construction is over; dispose() cancels the three subscriptions.
    const auto onError = [this](std::exception_ptr error) { onTransportError(error); };
    controlSubscription_ = link_->controlStream().listen(
        [this](const Bytes& chunk) { onControlBytes(chunk); }, onError);
    measurementSubscription_ = link_->measurementStream().listen(
        [this](const Bytes& chunk) { onMeasurementBytes(chunk); }, onError);
    connectionSubscription_ = link_->connectionStream().listen(
        [this](const bool& connected) { onLinkConnection(connected); }, onError);
}

Task<void> SensorSession::initialize() {
    if (initialized_) {
        co_return;
    }
    auto self = shared_from_this();
    // Set before the first wait, so a second call made while subscribing returns at once instead
    // of subscribing twice. A failed subscription clears it again, which lets the caller retry.
    initialized_ = true;
    try {
        co_await link_->subscribe();
    } catch (...) {
        initialized_ = false;
        throw ProtocolException(ProtocolError::notReady,
                                "无法订阅传感器通知：" + failureText(std::current_exception()));
    }
    setConnected(true);
    co_await getInfo();
    co_await startStream();
}

Task<DeviceInfo> SensorSession::getInfo() {
    auto self = shared_from_this();
    const SensorFrame answer = co_await request(MessageType::info, {});
    // Decoded before anything is stored: if this throws, info_ keeps its old value and nothing is
    // emitted.
    DeviceInfo info = InfoMessage::decode(answer.payload());
    info_ = info;
    infoUpdates_.emit(info);
    co_return info;
}

Task<StreamState> SensorSession::startStream() {
    return setStream(true);
}

Task<StreamState> SensorSession::stopStream() {
    return setStream(false);
}

Task<StreamState> SensorSession::setStream(bool enable) {
    auto self = shared_from_this();
    const SensorFrame answer =
        co_await request(MessageType::setStream, CommandCodec::streamControl(enable));
    // The state kept and published is the one the device answered with, not the one asked for.
    const StreamState state = CommandCodec::decodeStreamState(answer.payload());
    streamState_ = state;
    streamStates_.emit(state);
    co_return state;
}

Task<IdentifyResult> SensorSession::identify() {
    auto self = shared_from_this();
    const SensorFrame answer = co_await request(MessageType::identify, CommandCodec::identify());
    co_return CommandCodec::decodeIdentifyResult(answer.payload());
}

Task<ZeroResult> SensorSession::zero(int channel) {
    auto self = shared_from_this();
    const SensorFrame answer = co_await request(MessageType::zero, CommandCodec::zero(channel));
    co_return CommandCodec::decodeZeroResult(answer.payload());
}

Task<void> SensorSession::dispose() {
    if (disposed_) {
        co_return;
    }
    auto self = shared_from_this();
    // Set before anything else, so that request() refuses new work and a writeRequest() between
    // two fragments stops at its next check.
    disposed_ = true;
    failAllPending(sessionClosed());
    // The link's task is awaited only at the end, so the subscriptions are cancelled and the
    // outputs closed without waiting for the link.
    Task<void> linkDisposal = link_->dispose();
    controlSubscription_.cancel();
    measurementSubscription_.cancel();
    connectionSubscription_.cancel();
    measurements_.close();
    infoUpdates_.close();
    streamStates_.close();
    events_.close();
    errors_.close();
    connectionChanges_.close();
    co_await linkDisposal;
}

// Not a coroutine: the number is taken and the entry filed before the call returns. The caller
// gets a task that ends when any copy of the completion is settled, the one in pending_ or the one
// writeRequest() holds.
Task<SensorFrame> SensorSession::request(std::uint8_t type, std::vector<std::uint8_t> payload) {
    Completer<SensorFrame> completion(loop_);
    if (disposed_) {
        completion.fail(sessionClosed());
        return completion.task();
    }
    const std::uint8_t seq = nextSeq_;
    // Wraps from 255 to 0, so a number comes round again after 256 requests.
    nextSeq_ = static_cast<std::uint8_t>(nextSeq_ + 1);
    // Started before the write, so the three seconds cover sending the fragments as well as
    // waiting for the answer.
    Timer timeout = loop_.startTimer(requestTimeout, [this, seq] { onTimeout(seq); });
    // A request still waiting under this seq after 256 newer ones can no longer be told apart
    // from the new one: it ends as timed out instead of waiting for ever.
    if (auto superseded = pending_.find(seq); superseded != pending_.end()) {
        failIfOpen(
            superseded->second.completion,
            ProtocolException(ProtocolError::timeout,
                              "等待 " + MessageType::label(superseded->second.type) + " 应答超时"));
    }
    // Filed before the write starts, so that an answer or a write failure finds the entry.
    // insert_or_assign replaces a superseded entry, where emplace would keep the old one.
    pending_.insert_or_assign(seq, PendingRequest{type, completion, std::move(timeout)});
    startWithoutWaiting(writeRequest(seq, type, std::move(payload), completion));
    return completion.task();
}

Task<void> SensorSession::writeRequest(std::uint8_t seq, std::uint8_t type,
                                       std::vector<std::uint8_t> payload,
                                       Completer<SensorFrame> completion) {
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        for (const auto& frame :
             FrameCodec::fragment(link_->maxFramePayload(), payload, seq, type)) {
            // dispose() may have run during the previous write; it has already failed the request,
            // so the remaining fragments are dropped without another error.
            if (disposed_) {
                co_return;
            }
            std::vector<std::uint8_t> bytes = frame.encode();
            co_await link_->writeControl(std::move(bytes));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return;
    }
    // The write may outlast its entry. If a request with seq 5 hangs here while 256 newer ones
    // start, the entry under 5 belongs to the newest of them, and only the comparison of
    // completions keeps it from being erased.
    if (auto entry = pending_.find(seq);
        entry != pending_.end() && entry->second.completion == completion) {
        entry->second.timeout.cancel();
        pending_.erase(entry);
    }
    failIfOpen(completion,
               ProtocolException(ProtocolError::notReady, "发送 " + MessageType::label(type) +
                                                              " 失败：" + failureText(failure)));
}

// Handling a message only emits on the queued outputs and completes requests, whose awaiters
// resume in a later step: nothing feeds the parser again while it hands out its frames.
void SensorSession::onControlBytes(const Bytes& chunk) {
    control_.forEachMessage(
        chunk, [this](const SensorFrameView& message) { handleControlMessage(message); });
}

void SensorSession::onMeasurementBytes(const Bytes& chunk) {
    measurement_.forEachMessage(
        chunk, [this](const SensorFrameView& message) { handleMeasurementMessage(message); });
}

void SensorSession::handleControlMessage(const SensorFrameView& message) {
    // Tested before the type, since an info message can be the answer to getInfo() or an unasked
    // update, and only the flag tells them apart.
    if ((message.flags() & SensorFrame::flagResponse) != 0) {
        handleResponse(message);
        return;
    }
    try {
        switch (message.type()) {
            case MessageType::info:
                info_ = InfoMessage::decode(message.payload());
                infoUpdates_.emit(info_);
                break;
            case MessageType::nack:
                handleNack(message);
                break;
            case MessageType::event:
                events_.emit(CommandCodec::decodeEvent(message.payload()));
                break;
            default:
                break;
        }
    } catch (const ProtocolException& error) {
        // A payload that does not decode costs only this message and is reported as an error that
        // belongs to no request.
        errors_.emit(error);
    }
}

void SensorSession::handleResponse(const SensorFrameView& message) {
    auto entry = pending_.find(message.seq());
    // No entry means the request has already ended, for instance by timeout, so a late answer is
    // dropped silently.
    if (entry == pending_.end()) {
        return;
    }
    PendingRequest request = std::move(entry->second);
    pending_.erase(entry);
    request.timeout.cancel();
    if (request.completion.isCompleted()) {
        return;
    }
    // The error flag comes before the type comparison, so a refusal reports the device's error
    // code whatever type it carries.
    if ((message.flags() & SensorFrame::flagError) != 0) {
        const auto code = CommandCodec::decodeErrorCode(message.payload());
        request.completion.fail(ProtocolException(
            protocolErrorFromCode(code), MessageType::label(message.type()) + " 请求被设备拒绝"));
    } else if (message.type() == request.type) {
        // The answer outlives the bytes it came in.
        request.completion.complete(SensorFrame(message));
    } else {
        request.completion.fail(
            ProtocolException(ProtocolError::badLength, "应答类型与请求不匹配"));
    }
}

void SensorSession::handleNack(const SensorFrameView& message) {
    const NackMessage nack = CommandCodec::decodeNack(message.payload());
    const ProtocolException refusal(protocolErrorFromCode(nack.errorCode),
                                    "设备无法处理 " + MessageType::label(nack.messageType));
    // The refused request is named by the number inside the payload, not by the NACK's own
    // message.seq().
    auto entry = pending_.find(nack.seq);
    if (entry == pending_.end()) {
        errors_.emit(refusal);
        return;
    }
    PendingRequest request = std::move(entry->second);
    pending_.erase(entry);
    request.timeout.cancel();
    failIfOpen(request.completion, refusal);
}

void SensorSession::handleMeasurementMessage(const SensorFrameView& message) {
    try {
        switch (message.type()) {
            case MessageType::measurement:
                measurements_.emit(MeasurementCodec::decode(message.payload(), loop_.now()));
                break;
            case MessageType::measurementBatch:
                // The clock is read once for the batch, so its records are all decoded with the
                // same arrival time.
                for (auto& record : MeasurementCodec::decodeBatch(message.payload(), loop_.now())) {
                    measurements_.emit(std::move(record));
                }
                break;
            default:
                break;
        }
    } catch (const ProtocolException& error) {
        errors_.emit(error);
    }
}

void SensorSession::onLinkConnection(bool connected) {
    setConnected(connected);
    if (connected) {
        return;
    }
    // Waiting callers fail now instead of sitting out their timeouts. The resets drop
    // half-received frames, which would otherwise be joined to the first bytes after a
    // reconnection.
    failAllPending(ProtocolException(ProtocolError::notReady, "传感器已断开连接"));
    control_.reset();
    measurement_.reset();
}

void SensorSession::onTransportError(const std::exception_ptr& error) {
    // Only reported: pending requests and connected_ stay as they are until the link announces a
    // disconnection.
    errors_.emit(
        ProtocolException(ProtocolError::internal, "蓝牙数据流错误：" + failureText(error)));
}

void SensorSession::onTimeout(std::uint8_t seq) {
    auto entry = pending_.find(seq);
    if (entry == pending_.end()) {
        return;
    }
    PendingRequest request = std::move(entry->second);
    pending_.erase(entry);
    failIfOpen(request.completion,
               ProtocolException(ProtocolError::timeout,
                                 "等待 " + MessageType::label(request.type) + " 应答超时"));
}

void SensorSession::setConnected(bool connected) {
    // Both initialize() and the link report a connection; whichever comes second changes nothing
    // and emits nothing.
    if (connected_ == connected) {
        return;
    }
    connected_ = connected;
    connectionChanges_.emit(connected);
}

void SensorSession::failAllPending(const ProtocolException& failure) {
    // Empties pending_ first, so the loop walks a map of its own that no change to pending_ can
    // disturb.
    auto requests = std::exchange(pending_, {});
    for (auto& [seq, request] : requests) {
        request.timeout.cancel();
        failIfOpen(request.completion, failure);
    }
}

void SensorSession::failIfOpen(Completer<SensorFrame>& completion,
                               const ProtocolException& failure) {
    // A completion can be reached twice: if a request times out while its write still hangs and
    // the write then fails, the caller keeps the timeout and the second failure is ignored.
    if (!completion.isCompleted()) {
        completion.fail(failure);
    }
}

}  // namespace quorvel
