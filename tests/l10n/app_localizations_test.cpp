#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_zh.h"

namespace quorvel {
namespace {

// A catalogue that misses a message does not compile into an instance.
static_assert(std::is_abstract_v<AppLocalizations>);
static_assert(!std::is_abstract_v<AppLocalizationsEn>);
static_assert(!std::is_abstract_v<AppLocalizationsZh>);

const AppLocalizationsZh chinese{};
const AppLocalizationsEn english{};

struct FixedText {
    const char* name;
    std::string (AppLocalizations::*text)() const;
    std::string_view zh;
    std::string_view en;
};

// One or two texts of each screen, chosen for their punctuation: full-width marks, curly
// quotes, ellipses, dashes and middle dots must come out byte for byte.
const FixedText kFixedTexts[] = {
    {"appTitle", &AppLocalizations::appTitle, "Quorvel", "Quorvel"},
    {"languageChinese", &AppLocalizations::languageChinese, "中文", "中文"},
    {"closeTooltip", &AppLocalizations::closeTooltip, "关闭", "Close"},
    {"deviceClassPhMeter", &AppLocalizations::deviceClassPhMeter, "pH 传感器", "pH sensor"},
    {"deviceClassGeneric", &AppLocalizations::deviceClassGeneric, "数字传感器", "Digital sensor"},
    {"channelKindPh", &AppLocalizations::channelKindPh, "pH", "pH"},
    {"channelKindDutyCycle", &AppLocalizations::channelKindDutyCycle, "占空比", "Duty cycle"},
    {"measurementReversedPolarity", &AppLocalizations::measurementReversedPolarity, "极性相反",
     "Reversed polarity"},
    {"sensorStatusStreaming", &AppLocalizations::sensorStatusStreaming, "采集中", "Live"},
    {"accentOrange", &AppLocalizations::accentOrange, "橘红", "Orange"},
    {"accentLightBlue", &AppLocalizations::accentLightBlue, "淡蓝", "Light blue"},
    {"switchLanguageTooltip", &AppLocalizations::switchLanguageTooltip, "切换为英文",
     "Switch to Chinese"},
    {"themeModeSystem", &AppLocalizations::themeModeSystem, "跟随系统", "System"},
    {"cardLayoutHint", &AppLocalizations::cardLayoutHint, "拖动或缩放卡片后可恢复自动排列。",
     "Drag or resize cards, then reset to restore automatic layout."},
    {"guideTitle", &AppLocalizations::guideTitle, "使用引导", "Quick guide"},
    {"guideAddDeviceText", &AppLocalizations::guideAddDeviceText,
     "点击左侧栏底部的“添加传感器”，可选择蓝牙、有线或虚拟传感器；同型号可重复添加。",
     "Use Add sensor at the bottom of the left rail. Choose Bluetooth, wired or virtual. You can "
     "add several of the same model."},
    {"guideTroubleTitle", &AppLocalizations::guideTroubleTitle, "遇到问题？",
     "Trouble connecting?"},
    {"actionPauseStreaming", &AppLocalizations::actionPauseStreaming, "暂停上报",
     "Pause streaming"},
    {"readingWaitingForData", &AppLocalizations::readingWaitingForData, "等待数据",
     "Waiting for data"},
    {"detailLastUpdate", &AppLocalizations::detailLastUpdate, "最后更新时间", "Last update"},
    {"scanningNearbyDevices", &AppLocalizations::scanningNearbyDevices, "正在扫描附近设备…",
     "Scanning for nearby devices…"},
    {"virtualVoltmeterDetail", &AppLocalizations::virtualVoltmeterDetail,
     "0–40.00 V · 分辨率 0.01 V", "0–40.00 V · resolution 0.01 V"},
    {"recordsEmptySummary", &AppLocalizations::recordsEmptySummary,
     "每次记录会把所有已连接传感器的读数存为一行",
     "Each record saves all connected readings as one row."},
    {"noRecordsHint", &AppLocalizations::noRecordsHint, "回到仪表盘，点击“记录一次”。",
     "Return to the dashboard and tap Record once."},
    {"csvFilePrefix", &AppLocalizations::csvFilePrefix, "教学记录", "teaching-records"},
    {"timeHeader", &AppLocalizations::timeHeader, "时间", "Time"},
    {"previousPage", &AppLocalizations::previousPage, "上一页", "Previous page"},
    {"nextPage", &AppLocalizations::nextPage, "下一页", "Next page"},
    {"chartFilePrefix", &AppLocalizations::chartFilePrefix, "教学记录图表",
     "teaching-records-chart"},
    {"fitNeedsDifferentX", &AppLocalizations::fitNeedsDifferentX, "所有点的 X 都相同，无法拟合直线",
     "Every point has the same X, so no line fits"},
};

TEST(AppLocalizations, FixedTextsAreExactInBothLanguages) {
    for (const FixedText& entry : kFixedTexts) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ((chinese.*entry.text)(), entry.zh);
        EXPECT_EQ((english.*entry.text)(), entry.en);
    }
}

struct AssembledText {
    const char* name;
    std::function<std::string(const AppLocalizations&)> text;
    std::string_view zh;
    std::string_view en;
};

TEST(AppLocalizations, AssemblesTextsAroundTheirValues) {
    const AssembledText cases[] = {
        {"rangeLine", [](const auto& l10n) { return l10n.rangeLine("-20.00", "40.00", "V"); },
         "量程 -20.00 ~ 40.00 V", "Range -20.00 ~ 40.00 V"},
        {"sensorLimitTooltip", [](const auto& l10n) { return l10n.sensorLimitTooltip(8); },
         "已达到 8 台上限", "Maximum 8 sensors"},
        {"sensorLimitReached", [](const auto& l10n) { return l10n.sensorLimitReached(8); },
         "已达到 8 台上限", "Maximum of 8 sensors reached"},
        {"virtualSensorsAdded", [](const auto& l10n) { return l10n.virtualSensorsAdded(0); },
         "已添加 0 台", "0 added"},
        {"snapshotsRecorded", [](const auto& l10n) { return l10n.snapshotsRecorded(12); },
         "已记录 12 组读数", "12 snapshots recorded"},
        // The English snackbar text has no singular form.
        {"recordedReadings", [](const auto& l10n) { return l10n.recordedReadings(1); },
         "已记录 1 组读数", "Recorded 1 readings"},
        {"recorderFull", [](const auto& l10n) { return l10n.recorderFull(5000); },
         "记录表已满（5000 组），本次未记录。请先导出 CSV 并清空记录。",
         "Not recorded: the records are full (5000 snapshots). Export a CSV, then clear the "
         "records."},
        {"timedRecordingStatus",
         [](const auto& l10n) { return l10n.timedRecordingStatus("0.5", 12, 0); },
         "每 0.5 秒 · 已记录 12 行", "Every 0.5 s · 12 rows"},
        {"timedRecordingStatus of a limit",
         [](const auto& l10n) { return l10n.timedRecordingStatus("60", 3, 50); },
         "每 60 秒 · 已记录 3/50 行", "Every 60 s · 3 of 50 rows"},
        {"timedRecordingFull", [](const auto& l10n) { return l10n.timedRecordingFull(5000); },
         "记录表已满（5000 组），定时记录已停止。请先导出 CSV 并清空记录。",
         "Timed recording stopped: the records are full (5000 snapshots). Export a CSV, then "
         "clear the records."},
        {"recordsWithCount", [](const auto& l10n) { return l10n.recordsWithCount(5000); },
         "记录表 5000", "Records 5000"},
        {"recordsSummary", [](const auto& l10n) { return l10n.recordsSummary(11); },
         "11 组数据 · 仅保存在本次会话", "11 snapshots · kept in this session only"},
        {"connectedTo", [](const auto& l10n) { return l10n.connectedTo("电压表 2"); },
         "已连接 电压表 2", "Connected to 电压表 2"},
        {"savedTo", [](const auto& l10n) { return l10n.savedTo(R"(C:\Users\t\Downloads\a.csv)"); },
         R"(已导出到 C:\Users\t\Downloads\a.csv)", R"(Saved to C:\Users\t\Downloads\a.csv)"},
        {"addVirtualSensorTooltip",
         [](const auto& l10n) { return l10n.addVirtualSensorTooltip(l10n.virtualAmmeterTitle()); },
         "添加电流表", "Add Ammeter"},
        {"pageRows", [](const auto& l10n) { return l10n.pageRows(11, 11, 11); },
         "第 11–11 行，共 11 行", "11–11 of 11"},
        {"fitSlope", [](const auto& l10n) { return l10n.fitSlope("0.009963 A/V"); },
         "斜率 0.009963 A/V", "Slope 0.009963 A/V"},
        {"fitPoints", [](const auto& l10n) { return l10n.fitPoints(1); }, "1 个点", "1 point"},
        {"fitPoints", [](const auto& l10n) { return l10n.fitPoints(20); }, "20 个点", "20 points"},
    };
    for (const AssembledText& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.text(chinese), entry.zh);
        EXPECT_EQ(entry.text(english), entry.en);
    }
}

TEST(AppLocalizations, FailureTextsPutTheirPrefixBeforeTheMessageUnchanged) {
    const std::string message = "CONTROL 特征值不可写";
    const AssembledText cases[] = {
        {"operationFailed", [&](const auto& l10n) { return l10n.operationFailed(message); },
         "操作失败：", "Operation failed: "},
        {"scanFailed", [&](const auto& l10n) { return l10n.scanFailed(message); }, "扫描失败：",
         "Scan failed: "},
        {"connectionFailed", [&](const auto& l10n) { return l10n.connectionFailed(message); },
         "连接失败：", "Connection failed: "},
        {"addSensorFailed", [&](const auto& l10n) { return l10n.addSensorFailed(message); },
         "添加失败：", "Could not add sensor: "},
        {"exportFailed", [&](const auto& l10n) { return l10n.exportFailed(message); }, "导出失败：",
         "Export failed: "},
    };
    for (const AssembledText& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.text(chinese), std::string(entry.zh) + message);
        EXPECT_EQ(entry.text(english), std::string(entry.en) + message);
    }
}

TEST(AppLocalizations, LooksUpOneSharedCatalogueForEachSupportedLanguage) {
    const AppLocalizations& en = lookupAppLocalizations("en");
    const AppLocalizations& zh = lookupAppLocalizations("zh");

    EXPECT_NE(dynamic_cast<const AppLocalizationsEn*>(&en), nullptr);
    EXPECT_NE(dynamic_cast<const AppLocalizationsZh*>(&zh), nullptr);
    EXPECT_EQ(en.languageCode(), "en");
    EXPECT_EQ(zh.languageCode(), "zh");
    EXPECT_EQ(&lookupAppLocalizations("en"), &en);
    EXPECT_EQ(&lookupAppLocalizations("zh"), &zh);
    EXPECT_TRUE(isSupportedLanguage("en"));
    EXPECT_TRUE(isSupportedLanguage("zh"));
}

TEST(AppLocalizations, RefusesAnyOtherCodeNamingIt) {
    // Only bare, canonical language codes are served; locales are reduced to them beforehand.
    for (const std::string_view code : {"fr", "", "EN", "zh_CN", "zh-Hant", "en-GB", "z"}) {
        SCOPED_TRACE(std::string(code));
        EXPECT_FALSE(isSupportedLanguage(code));
        try {
            static_cast<void>(lookupAppLocalizations(code));
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string_view(error.what()).find("\"" + std::string(code) + "\""),
                      std::string_view::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace quorvel
