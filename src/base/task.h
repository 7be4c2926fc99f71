#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace quorvel {

template <typename T = void>
class Task;

namespace detail {

// State shared by every task's promise. A coroutine runs eagerly until its first suspension. When
// it returns, the awaiting coroutine resumes at once, inside the same loop step. A task whose
// handle was dropped runs to its end and frees itself; its failure is dropped with it.
class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            TaskPromiseBase& promise = self.promise();
            if (promise.continuation_) {
                return promise.continuation_;
            }
            if (promise.detached_) {
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    void setContinuation(std::coroutine_handle<> continuation) noexcept {
        continuation_ = continuation;
    }
    void detach() noexcept { detached_ = true; }
    void rethrowIfFailed() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

private:
    std::coroutine_handle<> continuation_;
    bool detached_ = false;
    std::exception_ptr error_;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;

    template <typename U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { value_.emplace(std::forward<U>(value)); }

    T takeResult() {
        rethrowIfFailed();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void takeResult() const { rethrowIfFailed(); }
};

}  // namespace detail

// The result of an asynchronous operation: a C++20 coroutine that starts at once and can be
// awaited once. Failures are exceptions and travel through co_await. Dropping a task without
// awaiting it lets it run to its end ("start without waiting"); its failure is then ignored.
template <typename T>
class [[nodiscard("drop a task explicitly with startWithoutWaiting()")]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task && other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        release();
    }

    // True once the coroutine has returned or failed.
    [[nodiscard]] bool isDone() const noexcept {
        return handle_ && handle_.done();
    }

    // The outcome of a finished task, for callers outside a coroutine (tests, the CLI): returns
    // the value or rethrows the failure. Taking it consumes the task.
    T result() {
        if (!isDone()) {
            throw std::logic_error("Task::result() called before the task finished");
        }
        return handle_.promise().takeResult();
    }

    bool await_ready() const noexcept {
        return !handle_ || handle_.done();
    }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().setContinuation(awaiting);
    }
    T await_resume() {
        if (!handle_) {
            throw std::logic_error("awaited an empty Task");
        }
        return handle_.promise().takeResult();
    }

private:
    friend void startWithoutWaiting(Task && task) noexcept {
        Task dropped = std::move(task);
    }

    void release() noexcept {
        if (!handle_) {
            return;
        }
        if (handle_.done()) {
            handle_.destroy();
        } else {
            handle_.promise().detach();
        }
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

}  // namespace detail

}  // namespace quorvel
