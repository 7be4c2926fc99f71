/*
 * Decides whether the first bytes from a viewer form one acceptable request head. The check
 * narrows step by step: the end of the head, its size, the request line, the path, then the header
 * lines. A failed step refuses at once; a head whose end has not arrived gives incomplete while it
 * is under the size limit, so the caller can ask again with more bytes. The pieces are views into
 * the given bytes, not copies.
 */
#include "ui/features/class_view/logic/class_view_request.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace quorvel {

namespace {

constexpr std::string_view headEnd = "\r\n\r\n";
constexpr std::string_view lineEnd = "\r\n";

// The empty name is the page, so its address ends in a slash: with the token abc, /abc/ is the
// page and /abc is refused.
constexpr std::array<std::pair<std::string_view, ClassViewResource>, 4> resourceNames{{
    {"", ClassViewResource::page},
    {"app.js", ClassViewResource::script},
    {"style.css", ClassViewResource::style},
    {"live", ClassViewResource::live},
}};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The value of `line` if it is the header `name` (given lower case, with its colon).
std::optional<std::string_view> headerValue(std::string_view line, std::string_view name) {
    if (!startsWithNoCase(line, name)) {
        return std::nullopt;
    }
    std::string_view value = line.substr(name.size());
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    return value;
}

// A header that announces a body: GET requests to this server have none.
bool announcesBody(std::string_view line) {
    if (headerValue(line, "transfer-encoding:")) {
        return true;
    }
    const auto length = headerValue(line, "content-length:");
    // The comparison is textual: a length of 0 passes, while 00 counts as a body.
    return length && *length != "0";
}

// The resource of "/<token>/<name>", or nothing.
bool resourceOf(std::string_view target, std::string_view token, ClassViewResource& resource) {
    if (target.empty() || target.front() != '/') {
        return false;
    }
    target.remove_prefix(1);
    const auto slash = target.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    // Compared whole, whatever the name after it, so that timing tells nothing.
    const bool tokenMatches = tokensEqual(target.substr(0, slash), token);
    const std::string_view name = target.substr(slash + 1);
    const auto* found = std::find_if(resourceNames.begin(), resourceNames.end(),
                                     [&](const auto& entry) { return entry.first == name; });
    if (!tokenMatches || found == resourceNames.end()) {
        return false;
    }
    resource = found->second;
    return true;
}

}  // namespace

ClassViewRequestCheck checkClassViewRequest(std::string_view bytes, std::string_view token) {
    using Outcome = ClassViewRequestCheck::Outcome;
    const auto end = bytes.find(headEnd);
    if (end == std::string_view::npos) {
        // With 8191 bytes one more could still complete a head of the allowed size; with 8192 and
        // no end the head must be longer.
        return {bytes.size() >= classViewMaxHeadBytes ? Outcome::refused : Outcome::incomplete};
    }
    const std::size_t headLength = end + headEnd.size();
    if (headLength > classViewMaxHeadBytes || bytes.size() != headLength) {
        return {Outcome::refused};
    }
    // Keeps the first line end of the closing pair, so the request line and each header line end
    // with one and the searches below find it. Without headers nothing is left for the loop.
    std::string_view head = bytes.substr(0, end + lineEnd.size());
    const auto requestLineEnd = head.find(lineEnd);
    const std::string_view requestLine = head.substr(0, requestLineEnd);
    head.remove_prefix(requestLineEnd + lineEnd.size());

    constexpr std::string_view method = "GET ";
    constexpr std::string_view version = " HTTP/1.1";
    // The size test matters when both parts share a space: "GET HTTP/1.1" has 12 characters and
    // passes the first two tests, but the parts need 13, and the subtraction below would wrap
    // around.
    if (!requestLine.starts_with(method) || !requestLine.ends_with(version) ||
        requestLine.size() < method.size() + version.size()) {
        return {Outcome::refused};
    }
    const std::string_view target =
        requestLine.substr(method.size(), requestLine.size() - method.size() - version.size());
    ClassViewResource resource{};
    if (target.find_first_of(" \t") != std::string_view::npos ||
        !resourceOf(target, token, resource)) {
        return {Outcome::refused};
    }

    std::size_t lines = 0;
    std::size_t upgrades = 0;
    bool websocket = false;
    while (!head.empty()) {
        const auto next = head.find(lineEnd);
        const std::string_view line = head.substr(0, next);
        head.remove_prefix(next + lineEnd.size());
        // A lone CR or LF is refused because a parser that takes it for a line end would see other
        // headers than this loop does.
        if (++lines > classViewMaxHeaderLines || line.empty() || announcesBody(line) ||
            line.find('\n') != std::string_view::npos ||
            line.find('\r') != std::string_view::npos) {
            return {Outcome::refused};
        }
        if (const auto upgrade = headerValue(line, "upgrade:")) {
            ++upgrades;
            // The length of 9 turns the prefix test into a whole match, in upper or lower case. A
            // repeated header is caught by the count, which has to be exactly 1 for the live feed.
            websocket = upgrade->size() == 9 && startsWithNoCase(*upgrade, "websocket");
        }
    }
    // The live feed is a WebSocket and nothing else is: the library then never decides alone.
    const bool wantsLive = resource == ClassViewResource::live;
    if (wantsLive ? upgrades != 1 || !websocket : upgrades != 0) {
        return {Outcome::refused};
    }
    return {Outcome::accepted, resource};
}

bool tokensEqual(std::string_view given, std::string_view expected) noexcept {
    if (given.size() != expected.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // Differing bits gather in one byte instead of ending the loop, so the position of a
        // mismatch does not change the amount of work.
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    }
    return difference == 0;
}

}  // namespace quorvel
