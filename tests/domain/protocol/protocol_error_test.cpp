/*
 * Pins the numeric codes and Chinese labels of ProtocolError, the lookup from a code back to a
 * member, and the text a ProtocolException builds from them. One table holds the expected values,
 * and the first test walks it in step with allProtocolErrors.
 */
#include <gtest/gtest.h>

#include <string>

#include "domain/protocol/protocol_error.h"
#include "domain/protocol/protocol_exception.h"

namespace quorvel {
namespace {

struct ErrorRow {
    ProtocolError error;
    int code;
    const char* label;
};

// Rows follow the order of allProtocolErrors, as they are matched by index; a new member needs its
// row at the same position.
constexpr ErrorRow errorTable[] = {
    {ProtocolError::ok, 0x00, "成功"},
    {ProtocolError::unknownType, 0x01, "未知消息类型"},
    {ProtocolError::badLength, 0x02, "长度错误"},
    {ProtocolError::badCrc, 0x03, "校验失败"},
    {ProtocolError::badParam, 0x04, "参数错误"},
    {ProtocolError::unsupported, 0x05, "暂不支持"},
    {ProtocolError::busy, 0x06, "设备忙"},
    {ProtocolError::notReady, 0x07, "设备未就绪"},
    {ProtocolError::outOfRange, 0x08, "超出范围"},
    {ProtocolError::notPermitted, 0x09, "不允许的操作"},
    {ProtocolError::storage, 0x0A, "存储错误"},
    {ProtocolError::calibration, 0x0B, "校准错误"},
    {ProtocolError::timeout, 0x0C, "设备响应超时"},
    {ProtocolError::fragment, 0x0D, "分片错误"},
    {ProtocolError::tooLarge, 0x0E, "消息过大"},
    {ProtocolError::internal, 0x7F, "设备内部错误"},
    {ProtocolError::unknown, 0xFF, "未知错误"},
};

TEST(ProtocolError, EveryMemberHasItsCodeAndLabelInDeclarationOrder) {
    // Stops the test on a size mismatch, since the loop would otherwise index past the end of a
    // shorter table.
    ASSERT_EQ(std::size(errorTable), allProtocolErrors.size());
    for (std::size_t i = 0; i < allProtocolErrors.size(); ++i) {
        const auto& row = errorTable[i];
        EXPECT_EQ(allProtocolErrors[i], row.error) << i;
        EXPECT_EQ(code(row.error), row.code) << row.label;
        EXPECT_EQ(label(row.error), row.label) << row.code;
        EXPECT_EQ(protocolErrorFromCode(row.code), row.error) << row.label;
    }
}

TEST(ProtocolError, CodesWithoutAMemberMapToUnknown) {
    // The values sit next to listed codes or outside one byte. 256 cut to a byte would be 0 and
    // pass for ok, so the lookup must use the whole integer.
    for (const int unlisted : {15, 126, 128, 254, 256, -1}) {
        EXPECT_EQ(protocolErrorFromCode(unlisted), ProtocolError::unknown) << unlisted;
    }
    EXPECT_EQ(protocolErrorFromCode(127), ProtocolError::internal);
}

TEST(ProtocolException, MessageIsLabelFullWidthColonAndDetail) {
    const ProtocolException exception(ProtocolError::timeout, "等待 INFO 应答超时");

    EXPECT_EQ(exception.error(), ProtocolError::timeout);
    EXPECT_EQ(exception.detail(), "等待 INFO 应答超时");
    EXPECT_EQ(exception.message(), "设备响应超时：等待 INFO 应答超时");
    // Converted to a string so that characters are compared.
    EXPECT_EQ(std::string(exception.what()), exception.message());

    // A copy must carry the complete text too, as exceptions may be copied when thrown or caught
    // by value.
    const ProtocolException copy = exception;
    EXPECT_EQ(std::string(copy.what()), "设备响应超时：等待 INFO 应答超时");
}

}  // namespace
}  // namespace quorvel
