/*
 * Runs the parse command through runCapturing and compares its exit status, standard output and
 * standard error with exact text. The inputs are hex strings holding whole frames, frames cut at
 * odd places, stray bytes and malformed hex. Messages are expected in the order their last bytes
 * arrive, followed by one line with the discard count.
 */
#include "cli/parse_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace quorvel::cli {
namespace {

// A device description (name "V1", class 1, one channel) answered in three 12-byte fragments.
const std::vector<std::string> infoFragments{
    "A5 01 02 05 04 0C 01 02 01 00 03 02 56 31 08 02 01 00 36 B6",
    "A5 01 02 01 04 0C 11 14 00 01 01 02 14 30 F8 FF FF D0 21 3B",
    "A5 01 02 09 04 0A 07 00 00 01 00 00 00 00 00 00 B6 F3",
};

const std::string infoMessage =
    "SensorFrame(type: 0x02, flags: 0x01, seq: 4, len: 34)\n"
    "  device: V1, class 1 (电压表), version 1.0\n"
    "  name: V1\n"
    "  capabilities 0x00000000, uptime 0 s, rates: max 100 Hz, default 10 Hz\n"
    "  channel 0: 电压 in V, decimals 2, range -20.00 to 20.00, resolution 0.01, flags 0x14 "
    "(zeroable, primary), auxiliary 0x0000\n";

TEST(ParseCommand, ReassemblesFragmentsIntoOneMessage) {
    std::vector<std::string> arguments{"parse"};
    arguments.insert(arguments.end(), infoFragments.begin(), infoFragments.end());
    const auto result = runCapturing(arguments);

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, infoMessage + "discarded 0 bytes\n");
}

TEST(ParseCommand, CutsChunksAnywhereAndSkipsGarbage) {
    std::string all = "00 13 " + infoFragments[0] + infoFragments[1] + infoFragments[2] +
                      "A5 01 10 0C 00 0A 00 D2 04 00 00 10 27 00 00 21 E7 06 FF";
    // Without spaces a byte is exactly two characters, so the substr offsets below are twice the
    // byte positions: 24 is byte 12.
    std::erase(all, ' ');
    // Cut at bytes 1, 12, 40 and 71 of the 77: inside frames and across them.
    const auto result = runCapturing({"parse", all.substr(0, 2), all.substr(2, 22),
                                      all.substr(24, 56), all.substr(80, 62), all.substr(142)});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, infoMessage +
                              "SensorFrame(type: 0x10, flags: 0x0c, seq: 0, len: 10)\n"
                              "  channel 0: raw 1234, device time 10000 ms, status 0x21 (over "
                              "range, reversed polarity)\n"
                              "discarded 2 bytes\n");
}

TEST(ParseCommand, PrintsOnlyTheCountWhenNothingComesOut) {
    // The lone middle fragment is a well-formed frame, so it yields no message but is not counted
    // either.
    const auto result = runCapturing({"parse", "01 02 03 04 05 06 07", infoFragments[1]});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "discarded 7 bytes\n");
}

TEST(ParseCommand, RefusesArgumentsThatAreNotHex) {
    // One bad argument spoils the run: the valid "A5 01" prints nothing, and each bad argument
    // gets its own line.
    const auto notHex = runCapturing({"parse", "A5 01", "A5 0", "0x12"});
    EXPECT_EQ(notHex.status, 1);
    EXPECT_TRUE(notHex.out.empty());
    EXPECT_EQ(notHex.err,
              "quorvel-cli parse: not hex: A5 0\n"
              "quorvel-cli parse: not hex: 0x12\n");

    const auto none = runCapturing({"parse"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "Usage: quorvel-cli parse HEX...\n");
}

}  // namespace
}  // namespace quorvel::cli
