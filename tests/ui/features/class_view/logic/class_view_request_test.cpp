/*
 * Checks the gate that judges a raw HTTP head before anything is served. checkClassViewRequest()
 * takes the bytes received so far and the token, and answers incomplete, refused or accepted; an
 * accepted request also names its resource. The tests cover the accepted targets, heads cut at
 * every length, both size limits and the comparison of tokens.
 */
#include "ui/features/class_view/logic/class_view_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using Outcome = ClassViewRequestCheck::Outcome;

constexpr std::string_view token = "Qx7_kP2mZr4-Tw9sLb3nVc";

// Each header in the argument must bring its own CRLF, since the one added here is the blank line
// that ends the head. Empty headers therefore give a request line followed directly by that blank
// line.
std::string get(std::string_view target, std::string_view headers = "Host: 127.0.0.1\r\n") {
    return "GET " + std::string(target) + " HTTP/1.1\r\n" + std::string(headers) + "\r\n";
}

TEST(ClassViewRequestTest, OnlyTheFourNamesBehindTheTokenPass) {
    const std::string base = "/" + std::string(token) + "/";
    struct Case {
        std::string request;
        Outcome outcome;
        // Refused cases leave this at its default; the loop below does not look at it for them.
        ClassViewResource resource = ClassViewResource::page;
    };
    // Some cases differ by a detail. The token ending in d has the right length and one wrong
    // character. "Content-Length: 0" announces no body and passes, 5 is refused. The bare newline
    // after "Host: a" is not accepted as a line end. Header names and the websocket value match in
    // any letter case, with blanks around the value, but a second Upgrade header spoils the
    // request. A Host header is not demanded.
    const std::vector<Case> cases = {
        {get(base), Outcome::accepted, ClassViewResource::page},
        {get(base + "app.js"), Outcome::accepted, ClassViewResource::script},
        {get(base + "style.css"), Outcome::accepted, ClassViewResource::style},
        {get(base + "live", "Upgrade: websocket\r\nConnection: Upgrade\r\n"), Outcome::accepted,
         ClassViewResource::live},
        // Missing, wrong, shortened or lengthened tokens.
        {get("/"), Outcome::refused},
        {get("/app.js"), Outcome::refused},
        {get("/" + std::string(token)), Outcome::refused},
        {get("/Qx7_kP2mZr4-Tw9sLb3nVd/"), Outcome::refused},
        {get("/" + std::string(token.substr(1)) + "/"), Outcome::refused},
        {get("/" + std::string(token) + "x/"), Outcome::refused},
        // Path tricks: nothing is decoded or normalised.
        {get(base + "../" + std::string(token) + "/app.js"), Outcome::refused},
        {get(base + "./app.js"), Outcome::refused},
        {get(base + "%61pp.js"), Outcome::refused},
        {get("/%2e%2e/" + std::string(token) + "/"), Outcome::refused},
        {get("//" + std::string(token) + "/"), Outcome::refused},
        {get(base + "/app.js"), Outcome::refused},
        {get(base + "?x=1"), Outcome::refused},
        {get(base + "app.js?"), Outcome::refused},
        {get(base + "APP.JS"), Outcome::refused},
        {get("http://evil/" + std::string(token) + "/"), Outcome::refused},
        // Other methods and versions, bodies, pipelining and malformed lines.
        {"POST " + base + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n", Outcome::refused},
        {"HEAD " + base + " HTTP/1.1\r\n\r\n", Outcome::refused},
        {"GET " + base + " HTTP/1.0\r\n\r\n", Outcome::refused},
        {"GET " + base + "\r\n\r\n", Outcome::refused},
        {get(base, "Content-Length: 5\r\n"), Outcome::refused},
        {get(base, "Content-Length: 0\r\n"), Outcome::accepted, ClassViewResource::page},
        {get(base, "transfer-encoding: chunked\r\n"), Outcome::refused},
        {get(base) + get(base), Outcome::refused},
        {get(base, "Host: a\nX-Smuggled: b\r\n"), Outcome::refused},
        {get(base + " x"), Outcome::refused},
        // The feed is a WebSocket, the files are not.
        {get(base + "live"), Outcome::refused},
        {get(base + "live", "Upgrade: h2c\r\n"), Outcome::refused},
        {get(base + "live", "Upgrade: websocket\r\nUpgrade: h2c\r\n"), Outcome::refused},
        {get(base + "live", "upgrade:  WebSocket \r\n"), Outcome::accepted,
         ClassViewResource::live},
        {get(base, "Upgrade: websocket\r\n"), Outcome::refused},
    };
    for (const auto& test : cases) {
        const ClassViewRequestCheck check = checkClassViewRequest(test.request, token);
        EXPECT_EQ(check.outcome, test.outcome) << test.request;
        // The resource has a meaning for accepted requests only.
        if (check.outcome == Outcome::accepted) {
            EXPECT_EQ(check.resource, test.resource) << test.request;
        }
    }
}

TEST(ClassViewRequestTest, AHeadIsJudgedOnlyOnceComplete) {
    const std::string request = get("/" + std::string(token) + "/");
    // Runs over every strict prefix, from no bytes up to the head without its final newline. The
    // whole request is left out, as it would be accepted.
    for (std::size_t length = 0; length < request.size(); ++length) {
        EXPECT_EQ(checkClassViewRequest(std::string_view(request).substr(0, length), token).outcome,
                  Outcome::incomplete)
            << length;
    }
    // Even a missing token waits for the whole head, so that every refusal looks the same.
    EXPECT_EQ(checkClassViewRequest("GET /wrong", token).outcome, Outcome::incomplete);
}

TEST(ClassViewRequestTest, HeadsOverTheLimitsAreRefused) {
    const std::string target = "/" + std::string(token) + "/";
    std::string lines;
    for (std::size_t i = 0; i < classViewMaxHeaderLines; ++i) {
        lines += "X-" + std::to_string(i) + ": 1\r\n";
    }
    // Exactly the allowed number of header lines passes; one more is refused.
    EXPECT_EQ(checkClassViewRequest(get(target, lines), token).outcome, Outcome::accepted);
    EXPECT_EQ(checkClassViewRequest(get(target, lines + "X-last: 1\r\n"), token).outcome,
              Outcome::refused);

    // The shortest valid head for this target, used to work out how much padding reaches the byte
    // limit.
    const std::string request = get(target, "");
    // The limit must be larger than the bare request, because the subtraction is unsigned and
    // would wrap round.
    const std::string filler(classViewMaxHeadBytes - request.size(), 'a');
    // "X: " and the CRLF take 5 bytes, so 5 are cut from the filler and the head ends exactly on
    // the limit. Cutting 4 below gives one byte too many.
    const std::string atLimit = get(target, "X: " + filler.substr(5) + "\r\n");
    EXPECT_EQ(atLimit.size(), classViewMaxHeadBytes);
    EXPECT_EQ(checkClassViewRequest(atLimit, token).outcome, Outcome::accepted);
    EXPECT_EQ(checkClassViewRequest(get(target, "X: " + filler.substr(4) + "\r\n"), token).outcome,
              Outcome::refused);
    // A head that never ends is refused as soon as it is too long.
    EXPECT_EQ(checkClassViewRequest(std::string(classViewMaxHeadBytes, 'a'), token).outcome,
              Outcome::refused);
}

TEST(ClassViewRequestTest, TokensMustMatchWhole) {
    EXPECT_TRUE(tokensEqual(token, token));
    EXPECT_FALSE(tokensEqual("", token));
    // A prefix, a longer string and an empty one must all fail, so the length counts as well as
    // the characters.
    EXPECT_FALSE(tokensEqual(token.substr(0, token.size() - 1), token));
    EXPECT_FALSE(tokensEqual(std::string(token) + "a", token));
    std::string lastDiffers(token);
    // Same length, with a difference in the last character alone: a comparison that stopped early
    // would miss it.
    lastDiffers.back() = 'x';
    EXPECT_FALSE(tokensEqual(lastDiffers, token));
}

}  // namespace
}  // namespace quorvel
