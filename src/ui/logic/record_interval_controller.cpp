/*
 * Holds the chosen recording interval and keeps it in the preferences as a count of milliseconds.
 * load() and setInterval() both check values with isChoice(), so a stored number that is not
 * offered is not adopted. A change updates the value, notifies listeners and is then written, if
 * there is a store.
 */
#include "ui/logic/record_interval_controller.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

namespace quorvel {

namespace {

constexpr std::string_view intervalKey = "app.record_interval_ms";

bool isChoice(RecordIntervalController::Interval interval) {
    return std::ranges::find(TimedRecorder::intervals, interval) != TimedRecorder::intervals.end();
}

}  // namespace

std::unique_ptr<RecordIntervalController> RecordIntervalController::load(
    std::shared_ptr<PreferencesStore> preferences) {
    if (preferences) {
        try {
            const std::optional<std::int64_t> stored = preferences->readInt(intervalKey);
            const Interval interval =
                stored && isChoice(Interval{*stored}) ? Interval{*stored} : defaultInterval;
            return std::make_unique<RecordIntervalController>(interval, std::move(preferences));
        } catch (const std::exception&) {
            // Falls through to the default.
        }
    }
    // Reached without a store or after a failed read; the null store keeps later choices in memory
    // only.
    return std::make_unique<RecordIntervalController>(defaultInterval, nullptr);
}

RecordIntervalController::RecordIntervalController(Interval interval,
                                                   std::shared_ptr<PreferencesStore> preferences)
    : interval_(interval), preferences_(std::move(preferences)) {}

void RecordIntervalController::setInterval(Interval interval) {
    // Setting the current interval again neither notifies nor writes.
    if (interval == interval_ || !isChoice(interval)) {
        return;
    }
    interval_ = interval;
    notifyListeners();
    if (preferences_) {
        try {
            // Reads the member rather than the parameter, because a listener may have set another
            // interval during the notification.
            preferences_->writeInt(intervalKey, interval_.count());
        } catch (const std::exception&) {
            // The choice stays in effect for this run.
        }
    }
}

}  // namespace quorvel
