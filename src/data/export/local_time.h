#pragma once

#include <chrono>
#include <string>

namespace quorvel {

// A moment as the wall clock of this machine shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;
    int hour = 0;  // 0-23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// `time` in the machine's time zone, milliseconds truncated. Throws std::range_error for a time
// the platform cannot convert.
[[nodiscard]] LocalDateTime toLocalDateTime(std::chrono::system_clock::time_point time);

// "2025-03-07 09:05:03.042": every field zero-padded, hours 00-23.
[[nodiscard]] std::string formatTimestamp(const LocalDateTime& time);

// "20250307_090503": the stamp in export file names.
[[nodiscard]] std::string formatFileStamp(const LocalDateTime& time);

}  // namespace quorvel
