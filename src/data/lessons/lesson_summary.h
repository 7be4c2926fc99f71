#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// A lesson is the rows recorded between two clears; the store numbers them.
using LessonId = std::int64_t;

// What a list of stored lessons shows of each.
struct LessonSummary {
    LessonId id = 0;
    std::chrono::system_clock::time_point started;
    std::size_t rows = 0;
    // The sensors' display names as the rows recorded them, in the order first met.
    std::vector<std::string> sensors;
    // Neither cleared nor exported since its last row: the next start offers it back.
    bool unfinished = false;
};

}  // namespace quorvel
