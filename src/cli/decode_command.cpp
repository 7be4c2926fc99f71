/*
 * Implements the decode command in two stages: the hex text of the whole command line is parsed
 * first, then the resulting byte strings are decoded and printed one by one. A problem in the
 * first stage stops the command, while a bad frame in the second is reported and the loop goes on.
 */
#include "cli/decode_command.h"

#include <ostream>

#include "cli/hex_text.h"
#include "cli/message_description.h"
#include "domain/protocol/frame_exception.h"
#include "domain/protocol/sensor_frame.h"

namespace quorvel::cli {
namespace {

constexpr std::string_view decodeUsage = "decode HEX...";

int runDecode(std::span<const std::string> arguments, CliOutput output) {
    if (arguments.empty()) {
        output.err << "Usage: quorvel-cli " << decodeUsage << "\n";
        return 1;
    }
    const auto frames = parseHexArguments("decode", arguments, output.err);
    if (!frames) {
        return 1;
    }
    // Remembers a failure across the loop, so one bad frame among good ones still gives status 1
    // after the rest are printed.
    bool failed = false;
    for (const auto& bytes : *frames) {
        try {
            const auto frame = SensorFrame::decode(bytes);
            output.out << frame.toString() << "\n";
            // A fragment carries only part of a message, which cannot be described on its own.
            if (frame.isSingle()) {
                for (const auto& line : describeMessage(frame)) {
                    output.out << line << "\n";
                }
            }
        } catch (const FrameException& e) {
            // The reason goes to the normal output, in the place of the frame's text, which keeps
            // results in argument order.
            output.out << e.what() << "\n";
            failed = true;
        }
    }
    return failed ? 1 : 0;
}

}  // namespace

CliCommand decodeCommand() {
    return {"decode", decodeUsage,
            "Decode each argument as one whole frame in hex (spaces allowed inside quotes).\n"
            "      Prints one line per frame, its text form or why it is not a valid frame,\n"
            "      then indented lines describing its message. Exit status 1 if any argument\n"
            "      is not a valid frame. An argument that is not hex is reported on stderr\n"
            "      and nothing is decoded (exit status 1).\n"
            "      Example: decode 'A5 01 02 0C 00 00 54 23'",
            runDecode};
}

}  // namespace quorvel::cli
