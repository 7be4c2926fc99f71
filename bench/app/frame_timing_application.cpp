#include "bench/app/frame_timing_application.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "bench/app/process_usage.h"

namespace quorvel {

namespace {

bool isWindow(QObject* receiver) {
    if (receiver->isWindowType()) {
        return true;
    }
    const auto* widget = qobject_cast<QWidget*>(receiver);
    return widget != nullptr && widget->isWindow();
}

}  // namespace

FrameTimingApplication::FrameTimingApplication(int& argc, char** argv) : QApplication(argc, argv) {
    frames_.reserve(1 << 16);
}

bool FrameTimingApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && inFrame_) {
        ++paintsInFrame_;
    }
    // A window paints when it is first exposed and on each update request afterwards. A widget
    // window's request may pass through its native window first: the outer delivery times it.
    const bool repaints = type == QEvent::UpdateRequest || type == QEvent::Expose;
    if (!repaints || inFrame_ || !isWindow(receiver)) {
        return QApplication::notify(receiver, event);
    }
    inFrame_ = true;
    paintsInFrame_ = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto cpuStart = process_usage::threadCpuTime();
    const bool handled = QApplication::notify(receiver, event);
    const auto duration = std::chrono::steady_clock::now() - start;
    const auto cpuTime = process_usage::threadCpuTime() - cpuStart;
    inFrame_ = false;
    if (paintsInFrame_ > 0) {
        frames_.push_back({start, duration, cpuTime, paintsInFrame_});
        ++framesPainted_;
    }
    return handled;
}

}  // namespace quorvel
