#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// What the app hands the server in one step; each part is already JSON (class_view_json.h).
struct ClassViewUpdate {
    std::optional<std::string> texts;
    std::optional<std::string> live;
    // The rows so far are gone (the recorder was cleared, or their labels changed language):
    // `rows` starts again from the first.
    bool resetRows = false;
    std::optional<std::string> columns;
    std::vector<std::string> rows;
};

// How far one viewer has been brought up to date.
struct ClassViewCursor {
    std::uint64_t texts = 0;
    std::uint64_t live = 0;
    std::uint64_t rowsGeneration = 0;
    std::size_t rowsSent = 0;
};

// The server's copy of what viewers see, and the messages that bring a viewer up to date. A
// viewer that cannot keep up skips live values: it gets the latest one when it is next served,
// never a queue of stale ones. Rows are never skipped, only sent together.
class ClassViewFeed {
public:
    void apply(ClassViewUpdate update);

    // The messages that bring `cursor` to now, oldest part first; advances it.
    [[nodiscard]] std::vector<std::string> catchUp(ClassViewCursor& cursor) const;

private:
    std::string texts_;
    std::string live_;
    std::string columns_ = "[]";
    std::vector<std::string> rows_;
    // Starts above a fresh cursor's, so that a new viewer gets everything.
    std::uint64_t textsVersion_ = 1;
    std::uint64_t liveVersion_ = 1;
    std::uint64_t rowsGeneration_ = 1;
};

}  // namespace quorvel
