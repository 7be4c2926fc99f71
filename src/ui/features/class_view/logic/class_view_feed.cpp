/*
 * Holds the latest texts, live values and columns and the rows since the last reset, with counters
 * that a viewer's cursor is compared to. apply() stores an update and sends nothing; catchUp()
 * turns the difference into messages and moves the cursor, leaving the feed unchanged.
 */
#include "ui/features/class_view/logic/class_view_feed.h"

#include <utility>

namespace quorvel {

void ClassViewFeed::apply(ClassViewUpdate update) {
    if (update.texts) {
        texts_ = std::move(*update.texts);
        ++textsVersion_;
    }
    if (update.live) {
        live_ = std::move(*update.live);
        ++liveVersion_;
    }
    // Comes before the new rows are added, so an update that resets keeps the rows it brings.
    if (update.resetRows) {
        rows_.clear();
        ++rowsGeneration_;
    }
    // Columns have no version of their own; they reach a viewer with its next rows message.
    if (update.columns) {
        columns_ = std::move(*update.columns);
    }
    for (std::string& row : update.rows) {
        rows_.push_back(std::move(row));
    }
}

std::vector<std::string> ClassViewFeed::catchUp(ClassViewCursor& cursor) const {
    std::vector<std::string> messages;
    if (cursor.texts != textsVersion_ && !texts_.empty()) {
        messages.push_back(texts_);
        cursor.texts = textsVersion_;
    }
    const bool reset = cursor.rowsGeneration != rowsGeneration_;
    if (reset) {
        cursor.rowsGeneration = rowsGeneration_;
        cursor.rowsSent = 0;
    }
    // A reset goes out even without rows. With 3 of 5 rows sent, the message carries indices 3 and
    // 4 and reset is false.
    if (reset || cursor.rowsSent < rows_.size()) {
        std::string message = R"({"type":"rows","reset":)";
        message += reset ? "true" : "false";
        message += R"(,"columns":)";
        message += columns_;
        message += R"(,"rows":[)";
        for (std::size_t i = cursor.rowsSent; i < rows_.size(); ++i) {
            if (i != cursor.rowsSent) {
                message += ',';
            }
            message += rows_[i];
        }
        message += "]}";
        messages.push_back(std::move(message));
        cursor.rowsSent = rows_.size();
    }
    if (cursor.live != liveVersion_ && !live_.empty()) {
        messages.push_back(live_);
        cursor.live = liveVersion_;
    }
    return messages;
}

}  // namespace quorvel
