#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/event_loop.h"
#include "base/task.h"

namespace quorvel {

namespace detail {

template <typename T>
struct CompleterValue {
    std::optional<T> value;
    T take() { return std::move(*value); }
};

template <>
struct CompleterValue<void> {
    void take() const noexcept {}
};

}  // namespace detail

// Completes a task from outside a coroutine: a pending request, a timer, a callback. Copies share
// one outcome. Whoever awaits it resumes in a later step of the event loop, never inside the
// call that completes it, even when the outcome was already there; abandon() is the one exception.
template <typename T = void>
class Completer {
public:
    explicit Completer(EventLoop& loop) : state_(std::make_shared<State>(loop)) {}

    [[nodiscard]] bool isCompleted() const noexcept { return state_->completed; }

    // Copies of one completer compare equal.
    bool operator==(const Completer& other) const noexcept { return state_ == other.state_; }

    template <typename U = T>
    requires(!std::is_void_v<U>) void complete(U value) {
        markCompleted();
        state_->outcome.value.emplace(std::move(value));
        resumeWaiters();
    }

    void complete() requires std::is_void_v<T> {
        markCompleted();
        resumeWaiters();
    }

    void completeError(std::exception_ptr error) {
        markCompleted();
        state_->error = std::move(error);
        resumeWaiters();
    }

    template <typename E>
    void fail(E error) {
        completeError(std::make_exception_ptr(std::move(error)));
    }

    // For an owner that goes away while the loop may never run another step: fails with `error`
    // unless completed, then resumes at once, inside this call, every awaiter that has not
    // resumed yet, so that their frames finish. Code after their co_await then runs while the
    // owner is being destroyed.
    template <typename E>
    void abandon(E error) {
        if (!state_->completed) {
            state_->completed = true;
            state_->error = std::make_exception_ptr(std::move(error));
        }
        for (const std::coroutine_handle<> waiter : std::exchange(state_->waiters, {})) {
            waiter.resume();
        }
    }

    // True once completed and every awaiter has resumed.
    [[nodiscard]] bool isSettled() const noexcept {
        return state_->completed && state_->waiters.empty();
    }

    // A task that finishes with this completer's outcome. Each task gets a copy of the value; a
    // move-only value can be taken by one task only.
    Task<T> task() {
        // A named local keeps the state alive while waiting; g++ 12 destroys a temporary awaiter
        // with a non-trivial destructor twice, so the awaiter itself holds a plain pointer.
        const std::shared_ptr<State> state = state_;
        if constexpr (std::is_void_v<T>) {
            co_await Awaiter{state.get()};
        } else {
            co_return co_await Awaiter{state.get()};
        }
    }

private:
    struct State : std::enable_shared_from_this<State> {
        explicit State(EventLoop& eventLoop) : loop(eventLoop) {}

        // Resumes `waiter` in a later step, unless abandon() has resumed it by then.
        void resumeLater(std::coroutine_handle<> waiter) {
            loop.post([state = this->shared_from_this(), waiter] {
                if (std::erase(state->waiters, waiter) != 0) {
                    waiter.resume();
                }
            });
        }

        EventLoop& loop;
        bool completed = false;
        detail::CompleterValue<T> outcome;
        std::exception_ptr error;
        // Suspended awaiters, until they resume.
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct Awaiter {
        State* state;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> awaiting) {
            state->waiters.push_back(awaiting);
            if (state->completed) {
                state->resumeLater(awaiting);
            }
        }
        T await_resume() {
            if (state->error) {
                std::rethrow_exception(state->error);
            }
            if constexpr (std::is_void_v<T>) {
                return;
            } else if constexpr (std::is_copy_constructible_v<T>) {
                return *state->outcome.value;
            } else {
                return state->outcome.take();
            }
        }
    };

    void markCompleted() {
        if (state_->completed) {
            throw std::logic_error("Completer completed twice");
        }
        state_->completed = true;
    }

    void resumeWaiters() {
        for (const std::coroutine_handle<> waiter : state_->waiters) {
            state_->resumeLater(waiter);
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace quorvel
