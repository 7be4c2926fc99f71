/*
 * Checks the text pieces a CSV export is made of: quoted header cells, rounded numbers, local
 * timestamps and file names. The cell tests are pure text comparisons, while the time tests first
 * fix the zone so that results do not depend on the machine.
 */
#include "data/export/csv_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/export/csv_file.h"
#include "data/export/local_time.h"
#include "tests/support/scoped_time_zone.h"

namespace quorvel {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TEST(CsvText, HeaderCellsAreQuotedAndNeverStartAFormula) {
    struct Case {
        std::string label;
        std::string expected;
    };
    // Cells are wrapped in quotes and inner quotes doubled, so two quotes become 4 + 2 = 6. A
    // leading =, +, -, @, tab or carriage return gets an apostrophe in front, since spreadsheets
    // may read such cells as formulas. The same sign later in the text, or after a space, is left
    // alone.
    const std::vector<Case> cases = {
        {"Voltmeter · Voltage (V)", R"~("Voltmeter · Voltage (V)")~"},
        {"电压表 2 · 电压 (V)", R"~("电压表 2 · 电压 (V)")~"},
        {R"~(Say "hi" · Voltage (V))~", R"~("Say ""hi"" · Voltage (V)")~"},
        {R"~("")~", R"~("""""")~"},
        {"a,b (V)", R"~("a,b (V)")~"},
        {"", R"~("")~"},
        {R"~(=HYPERLINK("x") (V))~", R"~("'=HYPERLINK(""x"") (V)")~"},
        {"+1 · Voltage (V)", R"~("'+1 · Voltage (V)")~"},
        {"-1 · Voltage (V)", R"~("'-1 · Voltage (V)")~"},
        {"@SUM(A1) (V)", R"~("'@SUM(A1) (V)")~"},
        {"\tx (V)", "\"'\tx (V)\""},
        {"\rx (V)", "\"'\rx (V)\""},
        {"a=b (V)", R"~("a=b (V)")~"},
        {" =x (V)", R"~(" =x (V)")~"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csvHeaderCell(c.label), c.expected) << c.label;
    }
}

TEST(CsvText, ValueCellsClampTheirDigitsToZeroThroughSix) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Decimals 7 and 255 act as 6, and -3 acts as 0, where 2.5 rounds away from zero to 3.
    const std::vector<Case> cases = {
        {9.86, 0, "10"},
        {-9.4, 0, "-9"},
        {1.23456789, 6, "1.234568"},
        {1.23456789, 7, "1.234568"},
        {1.23456789, 255, "1.234568"},
        {2.5, -3, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csvValueCell(c.value, c.decimals), c.expected)
            << c.value << " with " << c.decimals << " decimals";
    }
}

// Times below are written in UTC; the fixture's zone is UTC+8 without daylight saving.
class LocalTimeText : public ::testing::Test {
protected:
    // Set for each test, since toLocalDateTime is given no zone.
    ScopedTimeZone zone{"CST-8"};
};

TEST_F(LocalTimeText, RowTimesAndFileNamesUseTheLocalWallClock) {
    struct Case {
        system_clock::time_point time;
        const char* timestamp;
        const char* fileStamp;
    };
    // The cases cross a year end and a leap day: 16:00 UTC on 31 December is already midnight of 1
    // January locally. Fractions are cut, not rounded, so 999 ms and 999 us stay .999. Before 1970
    // the split must round down: -500 ms is second -1 plus 500 ms, hence 07:59:59.500.
    const std::vector<Case> cases = {
        {sys_days{2025y / March / 7} + 1h + 5min + 3s + 42ms, "2025-03-07 09:05:03.042",
         "20250307_090503"},
        {sys_days{2025y / December / 31} + 16h + 999ms + 999us, "2026-01-01 00:00:00.999",
         "20260101_000000"},
        {sys_days{2024y / February / 29} + 16h + 1ms, "2024-03-01 00:00:00.001", "20240301_000000"},
        {sys_days{2024y / February / 29} + 15h + 59min + 59s + 1ms, "2024-02-29 23:59:59.001",
         "20240229_235959"},
        {sys_days{1970y / January / 1} - 500ms, "1970-01-01 07:59:59.500", "19700101_075959"},
    };
    for (const Case& c : cases) {
        const LocalDateTime local = toLocalDateTime(c.time);
        EXPECT_EQ(formatTimestamp(local), c.timestamp);
        EXPECT_EQ(formatFileStamp(local), c.fileStamp);
    }
}

TEST_F(LocalTimeText, FileNamesJoinPrefixAndLocalTime) {
    // The 420 ms have no place in a file name and are dropped.
    const auto time = sys_days{2025y / March / 7} + 1h + 5min + 3s + 420ms;
    EXPECT_EQ(csvFileName(time, "teaching-records"), "teaching-records_20250307_090503.csv");
    EXPECT_EQ(csvFileName(time, "教学记录"), "教学记录_20250307_090503.csv");
}

}  // namespace
}  // namespace quorvel
