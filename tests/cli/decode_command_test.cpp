/*
 * Runs the decode command on frames written as hex and compares the printed text exactly. A frame
 * that decodes gives a header line, usually followed by indented lines describing its payload; a
 * bad frame gives one line with the reason. The tests also fix the order of work: the arguments
 * are all checked as hex first, then the frames are decoded in the order given, and one failure is
 * enough to make the exit status 1.
 */
#include "cli/decode_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace quorvel::cli {
namespace {

// Expects success as well as returning the text, so a refusal reported by the device or a payload
// that cannot be decoded must still exit 0: the frame around it is valid.
std::string decoded(const std::string& hex) {
    const auto result = runCapturing({"decode", hex});
    EXPECT_EQ(result.status, 0) << hex;
    EXPECT_TRUE(result.err.empty()) << hex;
    return result.out;
}

TEST(DecodeCommand, PrintsTheTextFormAndDescribesEachKindOfMessage) {
    struct Case {
        const char* name;
        const char* hex;
        const char* output;
    };
    // Numbers are little-endian. In the measurement, D2 04 00 00 is 0x04D2, or 1234, 10 27 00 00
    // is 10000 ms, and status 0x21 sets bits 0 and 5, hence the two names. The batch length 17 is
    // a five-byte head, holding the time and the count, plus two readings of six bytes. The short
    // zero answer has two bytes read before a four-byte field, leaving three of its five. The
    // fragment's flags lack the 0x08 bit that the other cases have, and only its header is
    // printed.
    const Case cases[] = {
        {"info request", "A5 01 02 0C 00 00 54 23",
         "SensorFrame(type: 0x02, flags: 0x0c, seq: 0, len: 0)\n"
         "  device information request\n"},
        {"measurement", "a501100c000a00d20400001027000021e706",
         "SensorFrame(type: 0x10, flags: 0x0c, seq: 0, len: 10)\n"
         "  channel 0: raw 1234, device time 10000 ms, status 0x21 (over range, reversed "
         "polarity)\n"},
        {"batch", "A5 01 11 0C 00 11 10 27 00 00 02 00 D2 04 00 00 00 01 FE FF FF FF 09 2C 4C",
         "SensorFrame(type: 0x11, flags: 0x0c, seq: 0, len: 17)\n"
         "  2 readings\n"
         "  channel 0: raw 1234, device time 10000 ms, status 0x00\n"
         "  channel 1: raw -2, device time 10000 ms, status 0x09 (over range, hardware fault)\n"},
        {"stream request", "A5 01 20 0C 01 05 FF FF 01 00 00 6B E5",
         "SensorFrame(type: 0x20, flags: 0x0c, seq: 1, len: 5)\n"
         "  start streaming, channels 0xffff, rate device default\n"},
        {"stream state", "A5 01 20 0D 01 09 FF FF 01 0A 00 A0 86 01 00 81 61",
         "SensorFrame(type: 0x20, flags: 0x0d, seq: 1, len: 9)\n"
         "  streaming on, 10 Hz\n"},
        {"refused answer", "A5 01 50 0F 03 01 06 CB 80",
         "SensorFrame(type: 0x50, flags: 0x0f, seq: 3, len: 1)\n"
         "  refused: 设备忙 (error 0x06)\n"},
        {"nack", "A5 01 7F 0C 00 03 01 50 07 32 A1",
         "SensorFrame(type: 0x7f, flags: 0x0c, seq: 0, len: 3)\n"
         "  refused ZERO seq 7: 未知消息类型 (error 0x01)\n"},
        {"event", "A5 01 80 0C 00 01 01 42 05",
         "SensorFrame(type: 0x80, flags: 0x0c, seq: 0, len: 1)\n"
         "  event 0x01: 按键事件\n"},
        {"short zero answer", "A5 01 50 0D 02 05 00 03 00 00 00 01 6C",
         "SensorFrame(type: 0x50, flags: 0x0d, seq: 2, len: 5)\n"
         "  cannot decode ZERO: 长度错误：需要 4 字节，仅剩 3 字节\n"},
        {"time sync echo of all ones", "a501600d000cffffffffffffffff01000000942d",
         "SensorFrame(type: 0x60, flags: 0x0d, seq: 0, len: 12)\n"
         "  value 18446744073709551615, device clock 1 ms\n"},
        {"fragment", "A5 01 02 05 04 0C 01 02 01 00 03 02 56 31 08 02 01 00 36 B6",
         "SensorFrame(type: 0x02, flags: 0x05, seq: 4, len: 12)\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decoded(c.hex), c.output) << c.name;
    }
}

TEST(DecodeCommand, PrintsTheFailureOfEachBadFrameAndExitsOne) {
    // The failures go to the output stream in argument order, among the good results, and the last
    // frame is still decoded after four bad ones. The third frame keeps the checksum bytes of the
    // version 1 frame, yet the version is what gets reported, so that check must come before the
    // checksum.
    const auto result =
        runCapturing({"decode", "A5 01 02 0C 00 00 54 24", "A5 01 02 0C 00 00 54",
                      "A5 02 02 0C 00 00 54 23", "A5010A0C", "A5 01 02 0C 00 00 54 23"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out,
              "CRC 校验失败\n"
              "帧长度不足 8 字节\n"
              "不支持的协议版本 0x2\n"
              "帧长度不足 8 字节\n"
              "SensorFrame(type: 0x02, flags: 0x0c, seq: 0, len: 0)\n"
              "  device information request\n");
}

TEST(DecodeCommand, RefusesArgumentsThatAreNotHexBeforeDecodingAny) {
    // The valid first frame prints nothing, which shows that parsing finishes before decoding
    // starts. Both malformed arguments are named, "A5 0" for its odd number of digits, while the
    // last one is proper hex and its bad checksum is not mentioned.
    const auto result = runCapturing(
        {"decode", "A5 01 02 0C 00 00 54 23", "zz", "A5 0", "A5 01 02 0C 00 00 54 24"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err,
              "quorvel-cli decode: not hex: zz\n"
              "quorvel-cli decode: not hex: A5 0\n");
}

TEST(DecodeCommand, WithoutArgumentsShowsItsUsage) {
    const auto result = runCapturing({"decode"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Usage: quorvel-cli decode HEX...\n");
}

}  // namespace
}  // namespace quorvel::cli
