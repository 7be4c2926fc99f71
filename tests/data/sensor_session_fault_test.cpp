/*
 * Sends 300 requests of four kinds, 200 ms apart, through a session whose link loses, cuts and
 * damages data, then checks deadlines, leftovers and the order of measurements. The same session
 * carries both at once: requests end in an answer or an error, while a listener collects device
 * times. A fixed seed drives the faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/sensor_session.h"
#include "data/transport/demo_link.h"
#include "data/transport/demo_transport.h"
#include "tests/support/fault_injecting_link.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// A simulated sensor behind a poor radio: chunks are dropped, split, merged and corrupted, and
// some writes fail. Whatever happens, every request ends within its three seconds, nothing stays
// pending, and the measurements that survive arrive in the order they were taken.
TEST(SensorSessionUnderFaults, EveryRequestEndsInTimeAndSurvivingMeasurementsStayInOrder) {
    ManualEventLoop loop;
    auto demo = std::make_shared<DemoLink>(loop, DemoTransport::specFor("demo-voltage-1"));
    auto link = std::make_shared<testing::FaultInjectingLink>(
        demo, testing::FaultPlan{
                  .drop = 0.05, .split = 0.2, .merge = 0.1, .corrupt = 0.05, .seed = 20261214});
    auto session = std::make_shared<SensorSession>(loop, link);

    std::vector<std::uint32_t> deviceTimes;
    auto measurements = session->measurements().listen(
        [&](const Measurement& measurement) { deviceTimes.push_back(measurement.deviceTimeMs); });
    startWithoutWaiting(session->initialize());
    loop.advance(5s);

    struct Issued {
        EventLoop::Duration at;
        Task<void> request;
    };
    std::vector<Issued> issued;
    // Gives tasks with different results one type, so that a single list holds them. The task is
    // moved into the wrapper, which awaits it and passes its error on.
    const auto asVoid = [](auto task) -> Task<void> { co_await std::move(task); };
    for (int i = 0; i < 300; ++i) {
        if (i % 50 == 25) {
            link->failNextWrites(1);
        }
        switch (i % 4) {
            case 3:
                issued.push_back({loop.elapsed(), asVoid(session->startStream())});
                break;
            case 0:
                issued.push_back({loop.elapsed(), asVoid(session->identify())});
                break;
            case 1:
                issued.push_back({loop.elapsed(), asVoid(session->zero(0))});
                break;
            default:
                issued.push_back({loop.elapsed(), asVoid(session->getInfo())});
                break;
        }
        loop.advance(200ms);
        for (auto& request : issued) {
            // 15 steps of 200 ms make three seconds, and >= demands that a request has ended by
            // that very step.
            if (loop.elapsed() - request.at >= SensorSession::requestTimeout) {
                ASSERT_TRUE(request.request.isDone()) << "request issued at " << request.at.count();
            }
        }
    }
    // The last request is 200 ms old here, so one full timeout ends it too.
    loop.advance(SensorSession::requestTimeout);

    int succeeded = 0;
    for (auto& request : issued) {
        ASSERT_TRUE(request.request.isDone());
        try {
            // Lost or refused requests are expected and throw ProtocolException; another kind of
            // exception would fail the test.
            request.request.result();
            ++succeeded;
        } catch (const ProtocolException&) {
        }
    }
    EXPECT_EQ(session->pendingRequestCount(), 0U);
    EXPECT_GT(succeeded, 100);
    EXPECT_LT(succeeded, 300) << "the faults struck no request";
    EXPECT_GT(link->droppedChunks(), 0);
    ASSERT_GT(deviceTimes.size(), 300U);
    // The search finds a neighbouring pair whose left time is greater or equal, so a repeat such
    // as 100, 200, 200 fails as well as a step back.
    EXPECT_EQ(std::ranges::adjacent_find(deviceTimes, std::greater_equal<>{}), deviceTimes.end())
        << "measurements out of order or repeated";

    startWithoutWaiting(session->dispose());
    loop.runUntilIdle();
}

}  // namespace
}  // namespace quorvel
