#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

// What a viewer may ask for: the page, its script and style, and the live feed.
enum class ClassViewResource { page, script, style, live };

// The verdict on the bytes a viewer has sent so far on a fresh connection.
struct ClassViewRequestCheck {
    enum class Outcome { incomplete, refused, accepted };
    Outcome outcome = Outcome::incomplete;
    ClassViewResource resource = ClassViewResource::page;
};

// Limits on one request head, the only thing a viewer ever sends besides live-feed frames.
inline constexpr std::size_t classViewMaxHeadBytes = 8192;
inline constexpr std::size_t classViewMaxHeaderLines = 32;

// Judges a request head before any HTTP library sees it. Only "GET /<token>/<name> HTTP/1.1"
// with one of the four names passes: nothing is decoded or normalised, so "..", percent escapes,
// doubled slashes and queries simply do not match. The live feed must ask for a WebSocket
// upgrade and the files must not. A head over the limits, one with a body, or bytes after the
// head (pipelining) are refused.
[[nodiscard]] ClassViewRequestCheck checkClassViewRequest(std::string_view bytes,
                                                          std::string_view token);

// Compares in time that depends only on the lengths, so that a viewer cannot find the token
// character by character from response times.
[[nodiscard]] bool tokensEqual(std::string_view given, std::string_view expected) noexcept;

}  // namespace quorvel
