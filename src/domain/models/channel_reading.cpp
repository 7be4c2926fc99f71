/*
 * Each measurement becomes the latest reading and enters both the history and the trend with the
 * same value and time; beyond maxHistory the oldest samples go.
 */
#include "domain/models/channel_reading.h"

namespace quorvel {

void ChannelReading::add(const Measurement& measurement) {
    raw_ = measurement.raw;
    value_ = descriptor_.rawToValue(raw_);
    status_ = measurement.status;
    updatedAt_ = measurement.receivedAt;
    history_.push_back({value_, measurement.receivedAt});
    trend_.add(value_, measurement.receivedAt);
    while (history_.size() > maxHistory) {
        history_.pop_front();
    }
}

}  // namespace quorvel
