/*
 * Checks the indented lines that describeMessage gives for a message, without the command line or
 * the frame parser. A helper builds each SensorFrame from a type, flags and payload in hex, and
 * joins the resulting lines for an exact comparison. The table covers requests, answers, refusals
 * and payloads that end too early, because the same type reads differently depending on its flags.
 * Types that are not interpreted are expected to give no lines at all.
 */
#include "cli/message_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/hex_text.h"
#include "domain/protocol/message_type.h"

namespace quorvel::cli {
namespace {

// Flag bytes for the three roles a message can have. An answer adds bit 0x01 to a request, and a
// refusal adds 0x02 to that, so a refused payload is read as an error code and not as the type's
// usual answer.
constexpr std::uint8_t request = 0x0C;
constexpr std::uint8_t answer = 0x0D;
constexpr std::uint8_t refused = 0x0F;

std::string described(std::uint8_t type, std::uint8_t flags, const char* payloadHex) {
    // The sequence number is fixed at 0 and no checksum is needed, as the frame is built from its
    // fields and not parsed from bytes.
    const SensorFrame message(type, flags, 0, parseHex(payloadHex).value());
    std::string text;
    // Each line gets its own newline, so a wrong split into lines shows up, and a message with no
    // description comes out as empty text.
    for (const auto& line : describeMessage(message)) {
        text += line + "\n";
    }
    return text;
}

// Every kind of message, each with at least one case whose fields are all ones, so that an
// unsigned field printed as a signed number shows.
TEST(MessageDescription, DescribesEveryKindOfMessage) {
    struct Case {
        const char* name;
        std::uint8_t type;
        std::uint8_t flags;
        const char* payload;
        const char* lines;
    };
    // The info answer is a run of items, each a tag, a length and that many bytes: 03 02 56 31 is
    // tag 3 with the two letters V1. In the channel item, decimals 6 puts the point six places in,
    // so the signed minimum -2147483648 prints as -2147.483648, while the resolution is unsigned
    // and prints as 4294.967295. The batch keeps a count of 01, since FF would promise 255
    // readings. A requested rate of 0 reads as the device default, but a reported one as 0 Hz. The
    // printed zero status is the second byte: 01 04 gives status 4.
    const Case cases[] = {
        {"info request", MessageType::info, request, "", "  device information request\n"},
        {"info answer, all ones", MessageType::info, answer,
         "03 02 56 31 08 02 FF FF 09 04 FF FF FF FF 0A 01 FF 0B 02 FF FF 0C 04 FF FF FF FF "
         "12 02 FF FF 13 02 FF FF "
         "11 14 FF FF FF 06 FF 00 00 00 80 FF FF FF 7F FF FF FF FF FF FF 00 "
         "FF 01 FF",
         "  device: V1, class 65535 (数字传感器), version 1.0\n"
         "  name: V1\n"
         "  battery: 65535 mV\n"
         "  capabilities 0xffffffff, uptime 4294967295 s, rates: max 65535 Hz, default 65535 Hz\n"
         "  channel 255: 自定义 in no unit, decimals 6, range -2147.483648 to 2147.483647, "
         "resolution 4294.967295, flags 0xff (zeroable, primary), auxiliary 0xffff\n"
         "  item 0xff: ff\n"},
        {"measurement, all ones", MessageType::measurement, request,
         "FF FF FF FF FF FF FF FF FF FF",
         "  channel 255: raw -1, device time 4294967295 ms, status 0xff (over range, under "
         "range, unstable, hardware fault, overload, reversed polarity, bit 6, calibrating)\n"},
        {"batch, all ones", MessageType::measurementBatch, request,
         "FF FF FF FF 01 FF FF FF FF FF FF",
         "  1 readings\n"
         "  channel 255: raw -1, device time 4294967295 ms, status 0xff (over range, under "
         "range, unstable, hardware fault, overload, reversed polarity, bit 6, calibrating)\n"},
        {"empty batch", MessageType::measurementBatch, request, "10 27 00 00 00", "  0 readings\n"},
        {"stream stop", MessageType::setStream, request, "FF FF 00 00 00",
         "  stop streaming, channels 0xffff, rate device default\n"},
        {"stream request, all ones", MessageType::setStream, request, "FF FF FF FF FF",
         "  start streaming, channels 0xffff, rate 65535 Hz\n"},
        {"stream state, all ones", MessageType::setStream, answer, "FF FF FF FF FF FF FF FF FF",
         "  streaming on, 65535 Hz\n"},
        {"stream state off", MessageType::setStream, answer, "FF FF 00 00 00 00 00 00 00",
         "  streaming off, 0 Hz\n"},
        {"zero request, all ones", MessageType::zero, request, "FF", "  zero channel 255\n"},
        {"zero done", MessageType::zero, answer, "00 00 00 00 00 00",
         "  zero result: status 0 (done)\n"},
        {"zero refused for range", MessageType::zero, answer, "01 04 00 00 00 00",
         "  zero result: status 4 (offset outside the zeroable range)\n"},
        {"zero result, all ones", MessageType::zero, answer, "FF FF FF FF FF FF",
         "  zero result: status 255 (failed)\n"},
        {"identify request", MessageType::identify, request, "05 00", "  identify request\n"},
        {"identify answer", MessageType::identify, answer, "00", "  identify acknowledged\n"},
        {"ping request, all ones", MessageType::ping, request, "FF FF FF FF",
         "  value 4294967295\n"},
        {"ping answer, all ones", MessageType::ping, answer, "FF FF FF FF FF FF FF FF",
         "  value 4294967295, device clock 4294967295 ms\n"},
        {"time sync request, all ones", MessageType::timeSync, request, "FF FF FF FF FF FF FF FF",
         "  value 18446744073709551615\n"},
        {"time sync answer, all ones", MessageType::timeSync, answer,
         "FF FF FF FF FF FF FF FF FF FF FF FF",
         "  value 18446744073709551615, device clock 4294967295 ms\n"},
        {"time sync answer, top bit only", MessageType::timeSync, answer,
         "00 00 00 00 00 00 00 80 01 00 00 00", "  value 9223372036854775808, device clock 1 ms\n"},
        {"nack, all ones", MessageType::nack, request, "FF FF FF",
         "  refused 0xff seq 255: 未知错误 (error 0xff)\n"},
        {"event, all ones", MessageType::event, request, "FF", "  event 0xff: 设备事件 0xff\n"},
        {"refused answer", MessageType::setStream, refused, "04",
         "  refused: 参数错误 (error 0x04)\n"},
        {"refused answer without a code", MessageType::ping, refused, "",
         "  refused: 未知错误 (error 0xff)\n"},
        {"short ping answer", MessageType::ping, answer, "01 00 00 00 02 00",
         "  cannot decode PING: 长度错误：需要 4 字节，仅剩 2 字节\n"},
        {"short time sync", MessageType::timeSync, request, "FF FF FF FF FF FF FF",
         "  cannot decode TIME_SYNC: 长度错误：需要 8 字节，仅剩 7 字节\n"},
        {"log, not interpreted", MessageType::log, request, "68 69", ""},
        {"configuration, not interpreted", MessageType::setConfig, answer, "01", ""},
    };
    // The cases share no state, so their order does not matter and new ones can go anywhere. The
    // name is printed on a mismatch because the loop would not otherwise show which case failed.
    for (const auto& c : cases) {
        EXPECT_EQ(described(c.type, c.flags, c.payload), c.lines) << c.name;
    }
}

}  // namespace
}  // namespace quorvel::cli
