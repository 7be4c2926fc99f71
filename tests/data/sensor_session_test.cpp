/*
 * Plays the sensor's side of the protocol by hand against a session: a scripted link records the
 * written frames, and the test feeds back answers, refusals, stray frames or failures. A request
 * is written during the call and matched to its answer by sequence number, while results and
 * published messages arrive once the loop runs. The usual course is therefore to call, inspect the
 * write, answer, run the loop and read the outcome. Error texts begin with the kind of error and
 * go on with the details.
 */
#include "data/sensor_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "domain/protocol/command_codec.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/protocol_error.h"
#include "tests/support/scripted_link.h"
#include "tests/support/task_failure.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::failureOf;
using testing::frameBytes;
using testing::ScriptedLink;
using testing::singleFrame;
using Bytes = std::vector<std::uint8_t>;

// The fragment test below shows 0x04 on the first piece and 0x08 on the last; a whole message
// carries both, and an answer adds 0x01. A refusal adds 0x02 to that, which makes 0x0F.
constexpr std::uint8_t answer = 0x0D;
constexpr std::uint8_t refusal = 0x0F;

// Both subscriptions are made before a test acts, since an output reaches only the listeners
// present when it is emitted. They are declared after the lists they fill and so are destroyed
// before them.
class SensorSessionTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    std::shared_ptr<ScriptedLink> link = std::make_shared<ScriptedLink>();
    std::shared_ptr<SensorSession> session = std::make_shared<SensorSession>(loop, link);
    std::vector<std::string> errors;
    std::vector<bool> connectionChanges;
    Subscription errorSubscription = session->errors().listen(
        [this](const ProtocolException& error) { errors.push_back(error.message()); });
    Subscription connectionSubscription = session->connectionChanges().listen(
        [this](const bool& connected) { connectionChanges.push_back(connected); });

    // Wakes whatever a test left waiting, so that no coroutine stays suspended.
    void TearDown() override {
        startWithoutWaiting(session->dispose());
        loop.runUntilIdle();
    }
};

TEST_F(SensorSessionTest, AFreshSessionReadsInformationThenStartsStreaming) {
    std::vector<DeviceInfo> infos;
    std::vector<StreamState> states;
    auto infoSubscription =
        session->infoUpdates().listen([&](const DeviceInfo& info) { infos.push_back(info); });
    auto stateSubscription =
        session->streamStates().listen([&](const StreamState& state) { states.push_back(state); });

    auto initialized = session->initialize();
    ASSERT_EQ(link->writes().size(), 1U);
    EXPECT_EQ(link->writes()[0], (Bytes{0xA5, 0x01, 0x02, 0x0C, 0x00, 0x00, 0x54, 0x23}));

    DeviceInfo described;
    described.name = "电压表";
    link->answerLast(MessageType::info, InfoMessage::encode(described));
    loop.runUntilIdle();
    ASSERT_EQ(link->writes().size(), 2U);
    // The second request waits for the first answer and carries sequence number 1 in its fifth
    // byte, where the first had 0.
    EXPECT_EQ(link->writes()[1], (Bytes{0xA5, 0x01, 0x20, 0x0C, 0x01, 0x05, 0xFF, 0xFF, 0x01, 0x00,
                                        0x00, 0x6B, 0xE5}));

    link->answerLast(MessageType::setStream,
                     CommandCodec::encodeStreamState({.streaming = true, .rateHz = 10}));
    loop.runUntilIdle();

    ASSERT_TRUE(initialized.isDone());
    EXPECT_NO_THROW(initialized.result());
    EXPECT_EQ(session->info().name, "电压表");
    ASSERT_TRUE(session->streamState());
    EXPECT_TRUE(session->streamState()->streaming);
    ASSERT_EQ(infos.size(), 1U);
    ASSERT_EQ(states.size(), 1U);
    EXPECT_EQ(connectionChanges, std::vector<bool>{true});
    EXPECT_EQ(link->subscribeCalls(), 1);
}

TEST_F(SensorSessionTest, InitializeRunsTheExchangeOnce) {
    auto first = session->initialize();
    auto second = session->initialize();
    // The second call is done at once, though the first still waits for its answer; a finished
    // task here does not mean that the session is ready.
    EXPECT_TRUE(second.isDone());
    EXPECT_EQ(link->subscribeCalls(), 1);
    EXPECT_EQ(link->writes().size(), 1U);
}

TEST_F(SensorSessionTest, AFailedSubscriptionFailsInitializeAndAllowsAnotherTry) {
    link->failSubscribe("adapter off");
    auto failed = session->initialize();
    loop.runUntilIdle();
    EXPECT_EQ(failureOf(failed), "设备未就绪：无法订阅传感器通知：adapter off");
    EXPECT_TRUE(link->writes().empty());

    link->failSubscribe("");
    // The failed try is not remembered as done: this one subscribes again and gets as far as the
    // first request.
    auto retried = session->initialize();
    EXPECT_EQ(link->subscribeCalls(), 2);
    EXPECT_EQ(link->writes().size(), 1U);
}

TEST_F(SensorSessionTest, ARequestTimesOutAfterExactlyThreeSecondsAndItsLateAnswerIsIgnored) {
    auto identified = session->identify();
    loop.advance(2999ms);
    EXPECT_FALSE(identified.isDone());
    loop.advance(1ms);
    ASSERT_TRUE(identified.isDone());
    EXPECT_EQ(failureOf(identified), "设备响应超时：等待 IDENTIFY 应答超时");

    // The request was forgotten when it timed out, so its answer matches nothing and is dropped
    // without an error.
    link->answerLast(MessageType::identify, CommandCodec::encodeIdentifyResult());
    loop.runUntilIdle();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(session->pendingRequestCount(), 0U);
}

TEST_F(SensorSessionTest, AnswersThatDoNotFitFailTheRequestWithTheirReason) {
    const struct {
        const char* what;
        std::uint8_t type;
        std::uint8_t flags;
        Bytes payload;
        const char* failure;
    } cases[] = {
        {"refused busy",
         MessageType::setStream,
         refusal,
         {0x06},
         "设备忙：SET_STREAM 请求被设备拒绝"},
        {"refused without a code",
         MessageType::setStream,
         refusal,
         {},
         "未知错误：SET_STREAM 请求被设备拒绝"},
        {"answer of another type",
         MessageType::zero,
         answer,
         {0, 0, 0, 0, 0, 0},
         "长度错误：应答类型与请求不匹配"},
        {"answer too short to decode",
         MessageType::setStream,
         answer,
         {0xFF},
         "长度错误：需要 2 字节，仅剩 1 字节"},
    };
    for (const auto& c : cases) {
        auto started = session->startStream();
        // Each answer carries the current request's number, so it reaches that request and fails
        // it by its flags, its type or its length. A refusal without a payload has no code to
        // report and counts as an unknown error.
        link->receiveControl(frameBytes(c.type, c.flags, link->lastRequestSeq(), c.payload));
        loop.runUntilIdle();
        EXPECT_EQ(failureOf(started), c.failure) << c.what;
    }
    EXPECT_EQ(session->pendingRequestCount(), 0U);
}

TEST_F(SensorSessionTest, ANackFailsTheRequestItNamesOrIsReportedAsAnError) {
    std::vector<Task<IdentifyResult>> requests;
    for (int i = 0; i < 6; ++i) {
        requests.push_back(session->identify());
    }
    // Six requests take numbers 0 to 5. The refusal names 5 in its payload, while its own frame
    // has number 0, so the payload decides which request fails.
    const Bytes refusedFifth =
        CommandCodec::encodeNack({.errorCode = code(ProtocolError::unknownType),
                                  .messageType = MessageType::identify,
                                  .seq = 5});
    link->receiveControl(frameBytes(MessageType::nack, singleFrame, 0, refusedFifth));
    loop.runUntilIdle();
    EXPECT_EQ(failureOf(requests[5]), "未知消息类型：设备无法处理 IDENTIFY");
    EXPECT_FALSE(requests[4].isDone());

    // No request holds number 5 any more, so the same refusal goes to the errors stream instead.
    link->receiveControl(frameBytes(MessageType::nack, singleFrame, 0, refusedFifth));
    loop.runUntilIdle();
    EXPECT_EQ(errors, std::vector<std::string>{"未知消息类型：设备无法处理 IDENTIFY"});
}

TEST_F(SensorSessionTest, AFailedWriteFailsItsRequestAtOnce) {
    link->failWrites("GATT write failed");
    auto identified = session->identify();
    // No time passes here: the failed write ends the request without waiting for the timeout.
    loop.runUntilIdle();
    EXPECT_EQ(failureOf(identified), "设备未就绪：发送 IDENTIFY 失败：GATT write failed");
    EXPECT_EQ(session->pendingRequestCount(), 0U);
}

TEST_F(SensorSessionTest, SequenceNumbersWrapToZeroAfter255) {
    std::vector<Task<IdentifyResult>> requests;
    for (int i = 0; i < 257; ++i) {
        requests.push_back(session->identify());
    }
    // Index 255 has number 255 and index 256 gets 0 again, which the unanswered first request
    // still holds.
    EXPECT_EQ(link->writes()[255].at(4), 255);
    EXPECT_EQ(link->writes()[256].at(4), 0);
    // The first request cannot be matched any more: it ends instead of waiting for ever.
    loop.runUntilIdle();
    EXPECT_EQ(failureOf(requests[0]), "设备响应超时：等待 IDENTIFY 应答超时");

    // Number 0 now belongs to the newest request, so that one takes the answer.
    link->receiveControl(
        frameBytes(MessageType::identify, answer, 0, CommandCodec::encodeIdentifyResult()));
    loop.runUntilIdle();
    EXPECT_EQ(failureOf(requests[256]), "");
}

TEST_F(SensorSessionTest, RequestsAreFragmentedToTheLinksPayloadLimit) {
    auto smallLink = std::make_shared<ScriptedLink>(1);
    auto smallSession = std::make_shared<SensorSession>(loop, smallLink);
    auto started = smallSession->startStream();
    // The start request has five payload bytes, so a limit of one byte makes five frames, with
    // flags 0x04 on the first, 0x00 in between and 0x08 on the last.
    ASSERT_EQ(smallLink->writes().size(), 5U);
    EXPECT_EQ(smallLink->writes()[0].at(3), 0x04);
    EXPECT_EQ(smallLink->writes()[2].at(3), 0x00);
    EXPECT_EQ(smallLink->writes()[4].at(3), 0x08);
    startWithoutWaiting(smallSession->dispose());
}

TEST_F(SensorSessionTest, ADisconnectionFailsEveryPendingRequestAndForgetsHalfReceivedBytes) {
    auto info = session->getInfo();
    auto identified = session->identify();
    link->reportConnection(true);
    // Half of a fragmented answer and the head of a frame arrive, then the link drops.
    link->receiveControl(frameBytes(MessageType::info, 0x05, 0, {0x01, 0x02}));
    link->receiveControl({0xA5, 0x01, 0x02, 0x0D});
    link->reportConnection(false);
    loop.runUntilIdle();

    EXPECT_EQ(failureOf(info), "设备未就绪：传感器已断开连接");
    EXPECT_EQ(failureOf(identified), "设备未就绪：传感器已断开连接");
    EXPECT_EQ(session->pendingRequestCount(), 0U);
    EXPECT_EQ(connectionChanges, (std::vector<bool>{true, false}));

    // Left in the parser, the stale head would swallow the start of this answer.
    link->reportConnection(true);
    auto again = session->getInfo();
    link->answerLast(MessageType::info, {});
    loop.runUntilIdle();
    EXPECT_EQ(failureOf(again), "");
}

TEST_F(SensorSessionTest, UnsolicitedMessagesArePublishedAndStrayOnesIgnored) {
    std::vector<DeviceInfo> infos;
    std::vector<SensorEvent> events;
    std::vector<Measurement> measurements;
    auto s1 = session->infoUpdates().listen([&](const DeviceInfo& info) { infos.push_back(info); });
    auto s2 = session->events().listen([&](const SensorEvent& event) { events.push_back(event); });
    auto s3 = session->measurements().listen(
        [&](const Measurement& measurement) { measurements.push_back(measurement); });

    // Bytes D2 04 read low end first give 0x04D2, the raw value 1234 checked below. Likewise 10 27
    // in the batch gives 0x2710, a device time of 10000.
    const Bytes measurement{0x00, 0xD2, 0x04, 0x00, 0x00, 0x10, 0x27, 0x00, 0x00, 0x00};
    link->receiveControl(frameBytes(MessageType::info, singleFrame, 0, {}));
    link->receiveControl(frameBytes(MessageType::event, singleFrame, 0, {0x03}));
    link->receiveControl(frameBytes(MessageType::measurement, singleFrame, 0, measurement));
    link->receiveControl(frameBytes(MessageType::log, singleFrame, 0, {0x41}));
    // The information frame and the single measurement go out on both streams but count once each:
    // a type accepted on one stream is ignored on the other, without an error.
    link->receiveMeasurement(frameBytes(MessageType::info, singleFrame, 0, {}));
    link->receiveMeasurement(frameBytes(MessageType::measurement, singleFrame, 0, measurement));
    link->receiveMeasurement(frameBytes(MessageType::measurementBatch, singleFrame, 0,
                                        {0x10, 0x27, 0, 0, 2, 1, 5, 0, 0, 0, 0, 2, 6, 0, 0, 0, 0}));
    link->receiveControl(frameBytes(MessageType::event, singleFrame, 0, {}));
    // Starts like the batch above, which held two entries, but ends after one. The whole batch is
    // rejected, its complete entry included.
    link->receiveMeasurement(frameBytes(MessageType::measurementBatch, singleFrame, 0,
                                        {0x10, 0x27, 0, 0, 2, 1, 5, 0, 0, 0, 0}));
    loop.runUntilIdle();

    EXPECT_EQ(infos.size(), 1U);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].code, 3);
    ASSERT_EQ(measurements.size(), 3U);
    EXPECT_EQ(measurements[0].raw, 1234);
    EXPECT_EQ(measurements[1].channel, 1);
    EXPECT_EQ(measurements[2].channel, 2);
    EXPECT_EQ(measurements[2].deviceTimeMs, 10000U);
    EXPECT_EQ(errors.size(), 2U) << "an empty EVENT and a short batch";
}

TEST_F(SensorSessionTest, OutputsAreQueuedAndReachOnlyListenersPresentAtEmission) {
    std::vector<SensorEvent> events;
    link->receiveControl(frameBytes(MessageType::event, singleFrame, 0, {0x01}));
    // Listens after the first event was emitted but before it was delivered: the receivers are
    // settled at emission, so only the second event arrives.
    auto late =
        session->events().listen([&](const SensorEvent& event) { events.push_back(event); });
    link->receiveControl(frameBytes(MessageType::event, singleFrame, 0, {0x02}));
    EXPECT_TRUE(events.empty());
    loop.runUntilIdle();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].code, 2);
}

TEST_F(SensorSessionTest, LinkStreamErrorsArePublished) {
    link->failControlStream("read failed");
    loop.runUntilIdle();
    EXPECT_EQ(errors, std::vector<std::string>{"设备内部错误：蓝牙数据流错误：read failed"});
}

TEST_F(SensorSessionTest, DisposeFailsPendingRequestsClosesOutputsAndDisposesTheLinkOnce) {
    bool measurementsDone = false;
    // The third callback runs when the stream closes, which is how listeners learn of the
    // disposal.
    auto done = session->measurements().listen([](const Measurement&) {}, {},
                                               [&] { measurementsDone = true; });
    auto identified = session->identify();

    auto disposed = session->dispose();
    // Called before the loop has run, so the first disposal may still be under way; both tasks end
    // and the link is disposed once.
    auto again = session->dispose();
    loop.runUntilIdle();

    EXPECT_TRUE(disposed.isDone());
    EXPECT_TRUE(again.isDone());
    EXPECT_EQ(failureOf(identified), "设备未就绪：会话已关闭");
    EXPECT_TRUE(measurementsDone);
    EXPECT_EQ(link->disposeCalls(), 1);
    EXPECT_TRUE(session->isDisposed());

    // A closed session refuses the request before writing, so the one write counted below is the
    // earlier identify.
    auto afterDisposal = session->identify();
    loop.runUntilIdle();
    EXPECT_EQ(failureOf(afterDisposal), "设备未就绪：会话已关闭");
    EXPECT_EQ(link->writes().size(), 1U);
}

}  // namespace
}  // namespace quorvel
