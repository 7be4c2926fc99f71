#include "platform/qt_event_loop.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <utility>

namespace quorvel {

namespace {

using namespace std::chrono_literals;

// Below this delay a coarse timer's 5 % slack would be noticeable, so the timer is precise.
constexpr auto preciseBelow = 20ms;

class QtTimerSlot final : public Timer::Slot {
public:
    QtTimerSlot(QObject& context, EventLoop::Duration delay, EventLoop::Work work)
        : timer_(new QTimer(&context)), work_(std::move(work)) {
        // Rounded up: a timer never fires before its delay.
        const auto milliseconds = std::clamp(
            std::chrono::ceil<std::chrono::milliseconds>(delay), std::chrono::milliseconds{0},
            std::chrono::milliseconds{std::numeric_limits<int>::max()});
        timer_->setSingleShot(true);
        timer_->setTimerType(milliseconds < preciseBelow ? Qt::PreciseTimer : Qt::CoarseTimer);
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fire(); });
        timer_->start(milliseconds);
    }

    ~QtTimerSlot() override { cancel(); }

    void cancel() noexcept override {
        work_ = nullptr;
        release();
    }

    [[nodiscard]] bool isActive() const noexcept override { return static_cast<bool>(work_); }

private:
    void fire() {
        if (!work_) {
            return;
        }
        // The work may destroy this slot (dropping its Timer handle), so nothing of the slot is
        // used after it runs.
        EventLoop::Work work = std::exchange(work_, nullptr);
        release();
        work();
    }

    // The QTimer may be emitting its timeout right now, so it is deleted in a later step.
    void release() noexcept {
        if (timer_) {
            timer_->stop();
            QObject::disconnect(timer_, nullptr, nullptr, nullptr);
            timer_->deleteLater();
            timer_ = nullptr;
        }
    }

    QPointer<QTimer> timer_;
    EventLoop::Work work_;
};

}  // namespace

void QtEventLoop::post(Work work) {
    QMetaObject::invokeMethod(&context_, std::move(work), Qt::QueuedConnection);
}

Timer QtEventLoop::startTimer(Duration delay, Work onExpired) {
    return Timer(std::make_unique<QtTimerSlot>(context_, delay, std::move(onExpired)));
}

}  // namespace quorvel
