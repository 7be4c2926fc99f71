#pragma once

#include <QWidget>
#include <array>
#include <cstddef>

namespace quorvel {

class LiveButton;
class SegmentedControl;

// Starts a timed recording: the interval (the last choice is remembered) and how many rows to
// take, or no limit. Cancelling or dismissing starts nothing.
class TimedRecordDialog final : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxWidth = 460;
    // The row counts offered besides no limit.
    static constexpr std::array<std::size_t, 4> rowLimits{10, 20, 50, 100};

    static TimedRecordDialog& open(QWidget& from);

    [[nodiscard]] SegmentedControl& intervalControl() const { return *interval_; }
    [[nodiscard]] SegmentedControl& rowLimitControl() const { return *rowLimit_; }
    [[nodiscard]] LiveButton& cancelButton() const { return *cancel_; }
    [[nodiscard]] LiveButton& startButton() const { return *start_; }

private:
    explicit TimedRecordDialog(QWidget* parent);

    void showInterval();
    void start();
    void dismiss();

    SegmentedControl* interval_;
    SegmentedControl* rowLimit_;
    LiveButton* cancel_;
    LiveButton* start_;
};

}  // namespace quorvel
