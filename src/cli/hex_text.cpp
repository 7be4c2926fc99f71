/*
 * Converts between bytes and hex text. parseHex pairs digits into bytes, and parseHexArguments
 * applies it to a whole command line and collects the complaints.
 */
#include "cli/hex_text.h"

#include "domain/protocol/hex_format.h"

namespace quorvel::cli {
namespace {

int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<std::vector<std::uint8_t>> parseHex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // Holds the first digit of an unfinished pair, or -1 when none is pending.
    int high = -1;
    for (const char c : text) {
        if (isSpace(c)) {
            // Skipping leaves high as it is, so a space inside a pair does no harm: "a 5" gives 10
            // * 16 + 5 = 165, one byte.
            continue;
        }
        const int value = digitValue(c);
        if (value < 0) {
            return std::nullopt;
        }
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + value));
            high = -1;
        }
    }
    // A digit left without a partner makes the whole text invalid. Empty or blank text passes and
    // gives an empty vector.
    if (high >= 0) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::vector<std::uint8_t>>> parseHexArguments(
    std::string_view command, std::span<const std::string> arguments, std::ostream& err) {
    std::vector<std::vector<std::uint8_t>> chunks;
    bool allHex = true;
    for (const auto& argument : arguments) {
        auto bytes = parseHex(argument);
        if (!bytes) {
            err << "quorvel-cli " << command << ": not hex: " << argument << "\n";
            allHex = false;
            // Goes on after a bad argument so that later ones are checked and reported too.
            continue;
        }
        chunks.push_back(std::move(*bytes));
    }
    if (!allHex) {
        return std::nullopt;
    }
    return chunks;
}

std::string formatHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text += hexDigits(byte, 2);
    }
    return text;
}

}  // namespace quorvel::cli
