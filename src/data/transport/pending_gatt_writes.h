#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "base/completer.h"
#include "base/event_loop.h"
#include "base/task.h"
#include "base/timer.h"

namespace quorvel {

// The GATT writes of one connection that wait for the platform. A platform names a confirmed
// write only by its target and a failed one only by its service and kind, so each report ends the
// oldest write it can belong to; an error reported while a write is being handed to the platform
// belongs to that write. Every write fails on its own after the time-out, and all fail together
// when the connection ends.
class PendingGattWrites {
public:
    enum class Kind {
        // The characteristic's value.
        value,
        // The characteristic's client configuration descriptor (notifications on or off).
        clientConfiguration,
    };

    // Not an aggregate: callers build it in place inside co_await, where g++ 12 destroys a
    // brace-initialised aggregate twice.
    struct Target {
        Target() = default;
        Target(std::string service, std::string characteristic, Kind writeKind)
            : serviceUuid(std::move(service)),
              characteristicUuid(std::move(characteristic)),
              kind(writeKind) {}

        std::string serviceUuid;
        std::string characteristicUuid;
        Kind kind = Kind::value;

        bool operator==(const Target&) const = default;
    };

    PendingGattWrites(EventLoop& loop, std::chrono::milliseconds timeout);
    PendingGattWrites(const PendingGattWrites&) = delete;
    PendingGattWrites& operator=(const PendingGattWrites&) = delete;

    // Hands a write to the platform through `send` and ends with its outcome: the platform's
    // confirmation, or for a write the platform never confirms, no error while `send` ran.
    Task<void> write(Target target, bool confirmed, std::function<void()> send);

    // The platform confirmed a write to `target`; false when none waits.
    bool confirm(const Target& target);
    // The platform reported a failed write of `kind` on the service, of any kind when absent;
    // false when none waits.
    bool fail(const std::string& serviceUuid, std::optional<Kind> kind, std::exception_ptr error);
    // The connection ended: every waiting write fails with `error`.
    void failAll(const std::exception_ptr& error);

    [[nodiscard]] std::size_t size() const noexcept { return writes_.size(); }

private:
    struct Pending {
        std::uint64_t id;
        Target target;
        Completer<void> done;
        Timer timeout;
    };
    using Writes = std::list<Pending>;

    // Removes the write before completing it, so nothing refers to it when its waiter resumes.
    void finish(Writes::iterator write, std::exception_ptr error);
    void finish(std::uint64_t id, std::exception_ptr error);

    EventLoop& loop_;
    std::chrono::milliseconds timeout_;
    Writes writes_;
    std::uint64_t nextId_ = 1;
    // The write being handed to the platform, if any.
    std::optional<std::uint64_t> sending_;
};

}  // namespace quorvel
