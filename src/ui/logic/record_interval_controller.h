#pragma once

#include <memory>

#include "base/observable.h"
#include "data/timed_recorder.h"
#include "host/preferences_store.h"

namespace quorvel {

// The interval the teacher last chose for timed recording, one of TimedRecorder::intervals
// (1 s until a choice is made). Every change is shown first and stored afterwards.
class RecordIntervalController final : public Observable {
public:
    using Interval = TimedRecorder::Interval;

    static constexpr Interval defaultInterval{1000};

    // Restores the stored choice; a missing, unreadable or unknown value gives the default.
    // `preferences` is null when the store could not be opened: nothing is stored in this run.
    [[nodiscard]] static std::unique_ptr<RecordIntervalController> load(
        std::shared_ptr<PreferencesStore> preferences);

    RecordIntervalController(Interval interval, std::shared_ptr<PreferencesStore> preferences);

    [[nodiscard]] Interval interval() const noexcept { return interval_; }
    // Ignores an interval that is not one of the choices.
    void setInterval(Interval interval);

private:
    Interval interval_;
    std::shared_ptr<PreferencesStore> preferences_;
};

}  // namespace quorvel
