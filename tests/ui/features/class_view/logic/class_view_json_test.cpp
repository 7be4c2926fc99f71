/*
 * Checks the JSON text that the class view sends: escaped strings, recorded rows and column
 * descriptions. Results are compared as exact text, so key order and spacing count as well.
 */
#include "ui/features/class_view/logic/class_view_json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quorvel {
namespace {

TEST(ClassViewJsonTest, TextsAreEscapedAndKeptUtf8) {
    struct Case {
        std::string text;
        std::string json;
    };
    const std::vector<Case> cases = {
        {"Voltmeter", R"("Voltmeter")"},
        {"电压表", "\"电压表\""},
        {R"(<img src=x onerror=alert(1)>)", R"("\u003cimg src=x onerror=alert(1)\u003e")"},
        {R"(a"b\c)", R"("a\"b\\c")"},
        {"&amp;", R"("\u0026amp;")"},
        {std::string("a\0b\n\x1f\x7f", 6), R"("a\u0000b\u000a\u001f\u007f")"},
        // Bytes that are not UTF-8: stray continuation, truncated, overlong, surrogate, too big.
        {"a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"\xE7\x94", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(jsonText(test.text), test.json) << test.text;
    }
}

TEST(ClassViewJsonTest, RowsCarryTimeAndValuesByColumn) {
    SnapshotRecord record;
    // The time is written as whole milliseconds since the epoch, so this number comes out
    // unchanged.
    record.time = std::chrono::system_clock::time_point(std::chrono::milliseconds(1700000000123));
    SnapshotEntry voltage;
    // A value's key is the sensor id, '#' and the channel number. Quotes in the id must be escaped
    // there too.
    voltage.sensorId = "demo-\"v\"-1";
    voltage.channelId = 0;
    voltage.value = 1.25;
    SnapshotEntry broken = voltage;
    broken.sensorId = "demo-a-1";
    broken.channelId = 2;
    // JSON has no NaN, so the value is written as null and its key stays in the row.
    broken.value = std::numeric_limits<double>::quiet_NaN();
    record.entries = {voltage, broken};
    EXPECT_EQ(classViewRowJson(record),
              R"({"t":1700000000123,"v":{"demo-\"v\"-1#0":1.25,"demo-a-1#2":null}})");
}

TEST(ClassViewJsonTest, ColumnsAreLabelledInTheInterfaceLanguage) {
    SnapshotEntry entry;
    entry.sensorId = "s";
    entry.sensorName = "<b>";
    entry.channelId = 1;
    entry.unitSymbol = "V";
    entry.decimals = 3;
    const std::string json = classViewColumnsJson(std::vector{entry}, englishTexts);
    // rfind() from position 0 can match at the very start only, so this tests a prefix. The next
    // check covers the end and leaves the translated part of the label open.
    EXPECT_EQ(json.rfind(R"([{"key":"s#1","label":"\u003cb\u003e)", 0), 0U) << json;
    EXPECT_NE(json.find(R"("unit":"V","decimals":3}])"), std::string::npos) << json;
}

}  // namespace
}  // namespace quorvel
