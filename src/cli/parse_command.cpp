/*
 * Turns hex arguments into chunks of bytes and runs them through a stream parser and then a
 * reassembler, printing each message as it becomes whole. The parser and the reassembler live
 * across the whole loop, so what they hold after one argument is still there for the next.
 * Messages go to the output stream, usage errors to the error stream.
 */
#include "cli/parse_command.h"

#include <ostream>

#include "base/manual_event_loop.h"
#include "cli/hex_text.h"
#include "cli/message_description.h"
#include "domain/protocol/frame_reassembler.h"
#include "domain/protocol/frame_stream_parser.h"

namespace quorvel::cli {
namespace {

constexpr std::string_view parseUsage = "parse HEX...";

int runParse(std::span<const std::string> arguments, CliOutput output) {
    if (arguments.empty()) {
        output.err << "Usage: quorvel-cli " << parseUsage << "\n";
        return 1;
    }
    // All the arguments are converted before the first one is parsed, so a bad last argument still
    // prevents any message from being printed.
    const auto chunks = parseHexArguments("parse", arguments, output.err);
    if (!chunks) {
        return 1;
    }
    // Every chunk arrives at the same instant, so no message expires while being reassembled.
    const ManualEventLoop loop;
    FrameStreamParser parser;
    FrameReassembler reassembler(loop);
    for (const auto& chunk : *chunks) {
        for (const auto& frame : parser.add(chunk)) {
            // An empty result means that this frame completed no message, so there is nothing to
            // print yet.
            const auto message = reassembler.add(frame);
            if (!message) {
                continue;
            }
            output.out << message->toString() << "\n";
            for (const auto& line : describeMessage(SensorFrame(*message))) {
                output.out << line << "\n";
            }
        }
    }
    // Read after the last chunk, so the count covers the whole run. Discarded bytes do not change
    // the exit status.
    output.out << "discarded " << parser.discardedBytes() << " bytes\n";
    return 0;
}

}  // namespace

CliCommand parseCommand() {
    return {"parse", parseUsage,
            "Feed each argument, a chunk of received bytes in hex, in order to one stream\n"
            "      parser and reassembler. Prints each whole message that comes out (its text\n"
            "      form, then indented lines describing it), and finally the number of bytes\n"
            "      the parser discarded. An argument that is not hex is reported on stderr\n"
            "      and nothing is parsed (exit status 1).",
            runParse};
}

}  // namespace quorvel::cli
