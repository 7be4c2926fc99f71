/*
 * Checks how reports from a Bluetooth platform are matched to the GATT writes that wait for them.
 * Each test starts writes as tasks, feeds in confirmations, errors, a disconnect or elapsed time,
 * and runs the loop so that the tasks can finish. The outcome of each task is then read as a text
 * and compared. A confirmation is matched by its full target, an error only by service and, if
 * given, kind, and in both cases the oldest match is the one that ends.
 */
#include "data/transport/pending_gatt_writes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/transport/ble_central_exception.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using Kind = PendingGattWrites::Kind;
using Target = PendingGattWrites::Target;

// Some targets differ in one part only, so a match that ignored that part would be noticed:
// controlOn and command differ in kind, command and otherService in service.
const std::string gattService = "d7a50001";
const Target measurementOn{gattService, "d7a50002", Kind::clientConfiguration};
const Target controlOn{gattService, "d7a50003", Kind::clientConfiguration};
const Target command{gattService, "d7a50003", Kind::value};
const Target otherService{"180a", "d7a50003", Kind::value};

// What the platform reports after the writes were handed to it.
struct Event {
    enum class What { confirm, error, disconnect, wait } what;
    Target target{};
    // Read for errors only; empty when the report does not tell a descriptor write from a value
    // write.
    std::optional<Kind> kind{};
};

Event confirmed(const Target& target) {
    return {Event::What::confirm, target};
}
Event failed(std::optional<Kind> kind) {
    return {Event::What::error, {}, kind};
}
Event disconnected() {
    return {Event::What::disconnect};
}
Event waited() {
    return {Event::What::wait};
}

// Turns a task into a comparable text. The check for completion comes first so that the result is
// taken only from a finished task, where a stored error is thrown again.
std::string outcomeOf(Task<void>& task) {
    if (!task.isDone()) {
        return "pending";
    }
    try {
        task.result();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "done";
}

// Wraps the error without throwing it, in the form that fail and failAll take. The resulting text
// starts with the kind, as in "deviceDisconnected: disconnected", but for the kind other it is the
// detail alone.
std::exception_ptr error(BleErrorKind kind, const std::string& detail) {
    return std::make_exception_ptr(BleCentralException(kind, detail));
}

TEST(PendingGattWrites, EachReportEndsTheWriteItBelongsTo) {
    const std::string timedOut = "connectionTimeout: GATT write";
    const std::string lost = "deviceDisconnected: disconnected";
    // Outcomes are listed in the order of the writes, not of the events. In the descriptor error
    // case the error skips the older value write and ends measurementOn, so the outcomes read
    // done, failed, done.
    const struct {
        const char* name;
        std::vector<Target> writes;
        std::vector<Event> events;
        std::vector<std::string> outcomes;
    } cases[] = {
        {"two confirmed in order",
         {measurementOn, controlOn},
         {confirmed(measurementOn), confirmed(controlOn)},
         {"done", "done"}},
        {"two confirmed out of order",
         {measurementOn, controlOn},
         {confirmed(controlOn), confirmed(measurementOn)},
         {"done", "done"}},
        {"one confirmation of two writes to one target ends the older only",
         {command, command},
         {confirmed(command)},
         {"done", "pending"}},
        {"three confirmed in order",
         {measurementOn, controlOn, command},
         {confirmed(measurementOn), confirmed(controlOn), confirmed(command)},
         {"done", "done", "done"}},
        {"three confirmed out of order",
         {measurementOn, controlOn, command},
         {confirmed(command), confirmed(measurementOn), confirmed(controlOn)},
         {"done", "done", "done"}},
        {"a value write error between confirmations fails the value write",
         {measurementOn, command, controlOn},
         {confirmed(measurementOn), failed(Kind::value), confirmed(controlOn)},
         {"done", "写入失败", "done"}},
        {"a descriptor error fails the oldest descriptor write, not an older value write",
         {command, measurementOn, controlOn},
         {failed(Kind::clientConfiguration), confirmed(command), confirmed(controlOn)},
         {"done", "写入失败", "done"}},
        {"an error of no particular kind fails the oldest write",
         {command, measurementOn},
         {failed(std::nullopt), confirmed(measurementOn)},
         {"写入失败", "done"}},
        {"a disconnect fails everything still waiting",
         {measurementOn, controlOn, command},
         {confirmed(measurementOn), disconnected(), confirmed(controlOn)},
         {"done", lost, lost}},
        {"a confirmation for another gattService ends nothing",
         {command},
         {confirmed(otherService)},
         {"pending"}},
        {"a write left unconfirmed times out alone",
         {measurementOn, controlOn},
         {confirmed(controlOn), waited()},
         {timedOut, "done"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualEventLoop loop;
        PendingGattWrites pending(loop, 12s);
        std::vector<Task<void>> tasks;
        for (const auto& target : c.writes) {
            // The hand-over does nothing, so no report arrives during the call and every write is
            // left waiting for the events.
            tasks.push_back(pending.write(target, true, [] {}));
        }
        for (const auto& event : c.events) {
            switch (event.what) {
                case Event::What::confirm:
                    pending.confirm(event.target);
                    break;
                case Event::What::error:
                    // The report names no characteristic, so the kind and the age of the waiting
                    // writes decide which one fails.
                    pending.fail(gattService, event.kind, error(BleErrorKind::other, "写入失败"));
                    break;
                case Event::What::disconnect:
                    pending.failAll(error(BleErrorKind::deviceDisconnected, "disconnected"));
                    break;
                case Event::What::wait:
                    // Exactly the limit given to the constructor, so whatever is still unconfirmed
                    // expires here.
                    loop.advance(12s);
                    break;
            }
            // Lets the tasks ended by this report finish before the next one is delivered.
            loop.runUntilIdle();
        }
        std::vector<std::string> outcomes;
        for (auto& task : tasks) {
            outcomes.push_back(outcomeOf(task));
        }
        EXPECT_EQ(outcomes, c.outcomes);
        // A write that has ended must also have left the list, so the size equals the number of
        // outcomes still pending.
        const auto stillPending = static_cast<std::size_t>(
            std::count(c.outcomes.begin(), c.outcomes.end(), std::string("pending")));
        EXPECT_EQ(pending.size(), stillPending);
        // Ends the remaining writes so that none is still waiting when the loop and the list are
        // destroyed.
        pending.failAll(error(BleErrorKind::deviceDisconnected, "disconnected"));
        loop.runUntilIdle();
    }
}

TEST(PendingGattWrites, LateReportsAfterTheEndTouchNothing) {
    ManualEventLoop loop;
    PendingGattWrites pending(loop, 12s);
    auto first = pending.write(command, true, [] {});
    pending.failAll(error(BleErrorKind::deviceDisconnected, "disconnected"));
    // Nothing is waiting any more, so both kinds of report are turned down with false.
    EXPECT_FALSE(pending.confirm(command));
    EXPECT_FALSE(pending.fail(gattService, Kind::value, error(BleErrorKind::other, "late")));

    auto second = pending.write(command, true, [] {});
    // Both writes start at virtual time 0, so their limits fall at 12 s. Confirming at 11 s and
    // moving on to 13 s passes that moment, and a timer left over from either write would come due
    // in between.
    loop.advance(11s);
    EXPECT_TRUE(pending.confirm(command));
    loop.advance(2s);
    EXPECT_EQ(outcomeOf(first), "deviceDisconnected: disconnected");
    EXPECT_EQ(outcomeOf(second), "done") << "the first write's time-out is gone with it";
}

// The platform confirms no write without response; only an error reported while it is handed over
// is its own, and it fails no other write.
TEST(PendingGattWrites, AnErrorDuringTheHandOverFailsThatWriteAlone) {
    ManualEventLoop loop;
    PendingGattWrites pending(loop, 12s);
    auto subscribing = pending.write(controlOn, true, [] {});
    // Reports the error from inside the hand-over and without a kind. By age alone it would go to
    // the subscription, which is the oldest write waiting; it has to reach the write being handed
    // over instead.
    const auto refuse = [&] {
        pending.fail(gattService, std::nullopt,
                     error(BleErrorKind::other, "写入 CONTROL 特征值失败"));
    };

    auto refused = pending.write(command, false, refuse);
    // Without a response there is nothing to wait for, so this write succeeds with no
    // confirmation, and the refusal just before it must not carry over.
    auto next = pending.write(command, false, [] {});
    auto refusedWithResponse = pending.write(command, true, refuse);
    // An exception thrown by the hand-over ends up in that write's task instead of escaping from
    // this call.
    auto throwing = pending.write(command, false, [] { throw std::runtime_error("没有服务"); });
    loop.runUntilIdle();

    EXPECT_EQ(outcomeOf(refused), "写入 CONTROL 特征值失败");
    EXPECT_EQ(outcomeOf(next), "done");
    EXPECT_EQ(outcomeOf(refusedWithResponse), "写入 CONTROL 特征值失败");
    EXPECT_EQ(outcomeOf(throwing), "没有服务");
    EXPECT_EQ(outcomeOf(subscribing), "pending");
    // Only the subscription is left, which shows that the refused and throwing writes were removed
    // from the list.
    EXPECT_EQ(pending.size(), 1U);

    EXPECT_FALSE(pending.fail(gattService, Kind::value, error(BleErrorKind::other, "late")))
        << "a late error of a write nobody waits for ends nothing";
    EXPECT_TRUE(pending.confirm(controlOn));
    loop.runUntilIdle();
    EXPECT_EQ(outcomeOf(subscribing), "done");
}

// The central builds each target in place inside co_await; under ASan a target freed twice fails.
Task<void> subscribe(PendingGattWrites& pending, const std::string& uuid) {
    co_await pending.write({uuid, uuid, Kind::clientConfiguration}, true, [] {});
}

TEST(PendingGattWrites, ATargetBuiltInsideTheAwaitFreesItsTextsOnce) {
    ManualEventLoop loop;
    PendingGattWrites pending(loop, 12s);
    // Long enough to live on the heap, as UUIDs do.
    const std::string uuid = "d7a50003-6b1e-4c2a-9f3d-1a2b3c4d5e6f";
    // Both writes use equal targets, so the single confirmation ends the first and the disconnect
    // ends the second. That takes a target through both ways of ending, success and failure.
    auto confirmedWrite = subscribe(pending, uuid);
    auto failedWrite = subscribe(pending, uuid);
    EXPECT_TRUE(pending.confirm({uuid, uuid, Kind::clientConfiguration}));
    loop.runUntilIdle();
    pending.failAll(error(BleErrorKind::deviceDisconnected, "disconnected"));
    loop.runUntilIdle();
    EXPECT_EQ(outcomeOf(confirmedWrite), "done");
    EXPECT_EQ(outcomeOf(failedWrite), "deviceDisconnected: disconnected");
}

}  // namespace
}  // namespace quorvel
