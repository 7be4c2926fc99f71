/*
 * Matches platform reports to waiting writes, kept in the order they were issued. write() queues
 * an entry, runs `send` and then awaits the entry's completer. confirm(), fail(), failAll() and
 * the time-out all end a write through finish(), which removes the entry, so a write has one
 * outcome and later reports cannot reach it.
 */
#include "data/transport/pending_gatt_writes.h"

#include <algorithm>
#include <utility>

#include "data/transport/ble_central_exception.h"

namespace quorvel {

PendingGattWrites::PendingGattWrites(EventLoop& loop, std::chrono::milliseconds timeout)
    : loop_(loop), timeout_(timeout) {}

Task<void> PendingGattWrites::write(Target target, bool confirmed, std::function<void()> send) {
    const std::uint64_t id = nextId_++;
    Completer<void> done(loop_);
    // Queued before `send` runs, so a report arriving inside that call already finds it.
    writes_.push_back(Pending{id, std::move(target), done, {}});

    std::exception_ptr thrown;
    sending_ = id;
    try {
        send();
    } catch (...) {
        thrown = std::current_exception();
    }
    sending_.reset();

    if (thrown) {
        // Looked up by id because a report during `send` may have ended the write already; that
        // earlier outcome then stands.
        finish(id, thrown);
    } else if (!confirmed) {
        finish(id, nullptr);
    } else {
        const auto pending = std::ranges::find(writes_, id, &Pending::id);
        if (pending != writes_.end()) {
            // The timer captures the id, not the iterator, so firing after removal does nothing.
            pending->timeout = loop_.startTimer(timeout_, [this, id] {
                finish(id, std::make_exception_ptr(
                               BleCentralException(BleErrorKind::connectionTimeout, "GATT write")));
            });
        }
    }
    co_await done.task();
}

bool PendingGattWrites::confirm(const Target& target) {
    const auto found = std::ranges::find(writes_, target, &Pending::target);
    if (found == writes_.end()) {
        return false;
    }
    finish(found, nullptr);
    return true;
}

bool PendingGattWrites::fail(const std::string& serviceUuid, std::optional<Kind> kind,
                             std::exception_ptr error) {
    const auto belongs = [&](const Pending& write) {
        if (write.target.serviceUuid != serviceUuid) {
            return false;
        }
        // During `send` the id decides and `kind` is ignored, so an older write on the same
        // service is not failed by mistake.
        if (sending_) {
            return write.id == *sending_;
        }
        return !kind || write.target.kind == *kind;
    };
    const auto found = std::ranges::find_if(writes_, belongs);
    if (found == writes_.end()) {
        return false;
    }
    finish(found, std::move(error));
    return true;
}

void PendingGattWrites::failAll(const std::exception_ptr& error) {
    // Each pass takes the front afresh, as finish() erases it.
    while (!writes_.empty()) {
        finish(writes_.begin(), error);
    }
}

void PendingGattWrites::finish(std::uint64_t id, std::exception_ptr error) {
    const auto found = std::ranges::find(writes_, id, &Pending::id);
    if (found != writes_.end()) {
        finish(found, std::move(error));
    }
}

void PendingGattWrites::finish(Writes::iterator write, std::exception_ptr error) {
    // Copied out first, since erasing destroys the entry.
    Completer<void> done = write->done;
    writes_.erase(write);
    if (error) {
        done.completeError(std::move(error));
    } else {
        done.complete();
    }
}

}  // namespace quorvel
