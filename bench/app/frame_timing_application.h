#pragma once

#include <QApplication>
#include <chrono>
#include <cstddef>
#include <vector>

namespace quorvel {

// One repaint of a top-level window: when it started, how long it took on the wall clock and in
// CPU time of the thread (which a busy shared machine does not inflate), and how many widgets
// painted in it.
struct PaintedFrame {
    std::chrono::steady_clock::time_point start;
    std::chrono::nanoseconds duration{};
    std::chrono::nanoseconds cpuTime{};
    int paintedWidgets = 0;
};

// The application, watching every event it delivers for the update requests that repaint a
// window: each one is a frame, timed from its delivery until its paints are done.
class FrameTimingApplication final : public QApplication {
public:
    FrameTimingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Frames since the last clear, in order.
    [[nodiscard]] const std::vector<PaintedFrame>& frames() const noexcept { return frames_; }
    void clearFrames() { frames_.clear(); }
    [[nodiscard]] std::size_t framesPainted() const noexcept { return framesPainted_; }

private:
    std::vector<PaintedFrame> frames_;
    std::size_t framesPainted_ = 0;
    int paintsInFrame_ = 0;
    bool inFrame_ = false;
};

}  // namespace quorvel
