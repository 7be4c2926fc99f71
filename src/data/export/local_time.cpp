/*
 * Splits a system clock time into local calendar fields and renders such fields as fixed-layout
 * text. The conversion separates the milliseconds first, because the C runtime's calendar
 * functions work in whole seconds. Both formatters build their text field by field through one
 * padding helper and check no ranges, so they rely on the fields being valid.
 */
#include "data/export/local_time.h"

#include <array>
#include <charconv>
#include <ctime>
#include <stdexcept>

namespace quorvel {

namespace {

// Pads on the left and does not cut: 7 at width 2 gives "07", while 12345 at width 4 stays
// "12345". Values must not be negative, since the zeros would land before the minus sign.
void appendZeroPadded(std::string& out, int value, std::size_t width) {
    std::array<char, 16> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (length < width) {
        out.append(width - length, '0');
    }
    out.append(digits.data(), length);
}

}  // namespace

LocalDateTime toLocalDateTime(std::chrono::system_clock::time_point time) {
    // Floor, not truncation towards zero, so that times before 1970 keep a valid millisecond.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(time);
    // One millisecond before 1970 floors to second -1, which leaves 999 here; anything finer than
    // a millisecond is dropped.
    const auto millisecond =
        std::chrono::duration_cast<std::chrono::milliseconds>(time - wholeSeconds).count();
    const auto since1970 = static_cast<std::time_t>(wholeSeconds.time_since_epoch().count());

    std::tm fields{};
#ifdef _WIN32
    // The Windows C runtime refuses times before 1970. Its zone rules, like the Gregorian calendar
    // down to the weekday, repeat every 400 years, so such a time is converted 400 years later.
    constexpr std::time_t gregorianCycle = std::time_t{146097} * 86400;
    const bool beforeEpoch = since1970 < 0;
    const std::time_t shifted = beforeEpoch ? since1970 + gregorianCycle : since1970;
    const bool converted = localtime_s(&fields, &shifted) == 0;
    if (beforeEpoch) {
        // Undoes the shift: a time in 1969 is converted as 2369, giving tm_year 469, and 69 after
        // this line.
        fields.tm_year -= 400;
    }
#else
    const bool converted = localtime_r(&since1970, &fields) != nullptr;
#endif
    if (!converted) {
        throw std::range_error("时间超出可表示的范围");
    }
    // std::tm counts years from 1900 and months from 0, so 125 and 2 become 2025 and 3.
    return LocalDateTime{
        .year = fields.tm_year + 1900,
        .month = fields.tm_mon + 1,
        .day = fields.tm_mday,
        .hour = fields.tm_hour,
        .minute = fields.tm_min,
        .second = fields.tm_sec,
        .millisecond = static_cast<int>(millisecond),
    };
}

std::string formatTimestamp(const LocalDateTime& time) {
    std::string text;
    text.reserve(23);
    appendZeroPadded(text, time.year, 4);
    text += '-';
    appendZeroPadded(text, time.month, 2);
    text += '-';
    appendZeroPadded(text, time.day, 2);
    text += ' ';
    appendZeroPadded(text, time.hour, 2);
    text += ':';
    appendZeroPadded(text, time.minute, 2);
    text += ':';
    appendZeroPadded(text, time.second, 2);
    text += '.';
    appendZeroPadded(text, time.millisecond, 3);
    return text;
}

// Has no colons, which Windows forbids in file names. Milliseconds are left out, so two moments
// within one second give the same stamp.
std::string formatFileStamp(const LocalDateTime& time) {
    std::string text;
    text.reserve(15);
    appendZeroPadded(text, time.year, 4);
    appendZeroPadded(text, time.month, 2);
    appendZeroPadded(text, time.day, 2);
    text += '_';
    appendZeroPadded(text, time.hour, 2);
    appendZeroPadded(text, time.minute, 2);
    appendZeroPadded(text, time.second, 2);
    return text;
}

}  // namespace quorvel
