/*
 * Reads a seed colour and an optional dark flag, builds a colour scheme from them and prints it as
 * a JSON object with one line per colour role. The arguments are checked completely before the
 * first character of JSON is written, so a refused call leaves the output stream empty. Refusals
 * go through one helper that writes the reason and the usage to the error stream and supplies the
 * exit status.
 */
#include "cli/scheme_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string_view>

#include "ui/logic/color/color_role.h"
#include "ui/logic/color/material_dynamic_colors.h"
#include "ui/logic/color/scheme_fidelity.h"

namespace quorvel::cli {
namespace {

using color::Argb;

// The cast matters because std::isxdigit is undefined for negative values, which a plain char can
// hold for bytes above 0x7F.
bool isHexDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
}

bool isDecimalDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// std::from_chars stops quietly at the first character that does not fit, so the end pointer is
// compared too: "12x" in base 10 gives nothing instead of 12. A value too large for 64 bits also
// gives nothing.
std::optional<std::uint64_t> parseNumber(std::string_view digits, int base) {
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// 0xAARRGGBB, #RRGGBB (opaque) or a decimal number up to 0xFFFFFFFF.
std::optional<Argb> parseArgb(std::string_view text) {
    // Ten characters are the prefix and exactly eight digits. The digits are checked before
    // parseNumber runs, and eight of them fit in 64 bits, so its result can be dereferenced. The
    // prefix is cut off because std::from_chars does not accept it.
    if (text.size() == 10 && (text.starts_with("0x") || text.starts_with("0X")) &&
        isHexDigits(text.substr(2))) {
        return static_cast<Argb>(*parseNumber(text.substr(2), 16));
    }
    if (text.size() == 7 && text.front() == '#' && isHexDigits(text.substr(1))) {
        // The missing alpha is filled in as opaque: "#336699" becomes 0xFF336699.
        return 0xFF000000U | static_cast<Argb>(*parseNumber(text.substr(1), 16));
    }
    // At most ten digits, so that the value cannot overflow before the range check.
    if (text.size() <= 10 && isDecimalDigits(text)) {
        // 4294967295 is the largest number accepted; 4294967296 still parses but falls through to
        // the empty result.
        const std::uint64_t value = *parseNumber(text, 10);
        if (value <= 0xFFFFFFFFU) {
            return static_cast<Argb>(value);
        }
    }
    return std::nullopt;
}

// Drops the alpha byte and pads to six digits, so 0xFF00000A gives "#00000A". The width applies
// only to the next item written, so it has to be set after the '#'.
std::string rgbHex(Argb argb) {
    std::ostringstream text;
    text << '#' << std::uppercase << std::hex << std::setfill('0') << std::setw(6)
         << (argb & 0xFFFFFFU);
    return text.str();
}

int failScheme(CliOutput output, std::string_view message) {
    output.err << "quorvel-cli scheme: " << message << "\n"
               << "Usage: quorvel-cli " << schemeCommand.usage << "\n";
    return 1;
}

// The flag may stand before or after the colour, and repeating it changes nothing. Anything else
// that starts with "-" counts as an option, so a negative number is reported as an unknown option,
// not as a bad colour.
int runScheme(std::span<const std::string> arguments, CliOutput output) {
    std::optional<std::string_view> seedText;
    bool dark = false;
    for (const std::string& argument : arguments) {
        if (argument == "--dark") {
            dark = true;
        } else if (argument.starts_with("-")) {
            return failScheme(output, "unknown option '" + argument + "'");
        } else if (seedText) {
            return failScheme(output, "expected one colour, got '" + std::string(*seedText) +
                                          "' and '" + argument + "'");
        } else {
            // This is a view of the caller's string, not a copy; it stays usable because the
            // span's strings outlive the loop.
            seedText = argument;
        }
    }
    if (!seedText) {
        return failScheme(output, "missing colour");
    }
    const std::optional<Argb> seed = parseArgb(*seedText);
    if (!seed) {
        return failScheme(output,
                          "'" + std::string(*seedText) +
                              "' is not a colour: use 0xAARRGGBB, #RRGGBB or a decimal number");
    }
    const color::DynamicScheme scheme = color::schemeFidelity(color::Hct::fromArgb(*seed), dark);
    output.out << "{\n";
    for (std::size_t i = 0; i < color::allColorRoles.size(); ++i) {
        const color::ColorRole role = color::allColorRoles[i];
        // The last role gets no comma, as JSON does not allow a trailing one.
        output.out << "  \"" << color::roleName(role) << "\": \"" << rgbHex(scheme.argb(role))
                   << (i + 1 < color::allColorRoles.size() ? "\",\n" : "\"\n");
    }
    output.out << "}\n";
    return 0;
}

}  // namespace

// constinit guarantees initialisation at compile time, so code that runs during static
// initialisation elsewhere can already read this command.
constinit const CliCommand schemeCommand{
    .name = "scheme",
    .usage = "scheme ARGB [--dark]",
    .summary = "print the colour scheme generated from a seed colour as JSON",
    .run = runScheme,
};

}  // namespace quorvel::cli
