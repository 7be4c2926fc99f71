/*
 * Supplies the Chinese wording of the user interface, one method for each text. Fixed texts are
 * literals turned into a new std::string on return, and texts with changing parts are put together
 * by joinText from literals, caller text and numbers converted with std::to_string. No method
 * reads or changes shared state, so they can be called in any order. Some sentences quote button
 * labels or limits defined elsewhere, and those have to be changed together. The literals contain
 * non-ASCII characters, so the source encoding and the compiler's execution character set decide
 * which bytes callers receive.
 */
#include "l10n/app_localizations_zh.h"

#include <string>

#include "l10n/join_text.h"

namespace quorvel {

// Returning a view is fine here because a string literal lives as long as the program. The value
// is a bare language code without a region or script, so code that compares it must expect exactly
// these two letters.
std::string_view AppLocalizationsZh::languageCode() const {
    return "zh";
}

// Shared by several screens.

std::string AppLocalizationsZh::closeTooltip() const {
    return "关闭";
}

std::string AppLocalizationsZh::addSensor() const {
    return "添加传感器";
}

std::string AppLocalizationsZh::resetLayout() const {
    return "重置布局";
}

std::string AppLocalizationsZh::displayMode() const {
    return "显示模式";
}

// States that wired sensors are not open for use yet. The add menu still has its own label for
// them in addChoiceWired, so the two texts have to be revised together once that changes.
std::string AppLocalizationsZh::wiredSensorsUnavailable() const {
    return "有线传感器暂未开放";
}

// Device class names.

std::string AppLocalizationsZh::deviceClassDcVoltmeter() const {
    // The direct-current meters carry the plain names for voltmeter and ammeter, and just the
    // alternating-current ones get a prefix. The virtual sensors use the same plain names.
    return "电压表";
}

std::string AppLocalizationsZh::deviceClassDcAmmeter() const {
    return "电流表";
}

std::string AppLocalizationsZh::deviceClassAcVoltmeter() const {
    return "交流电压表";
}

std::string AppLocalizationsZh::deviceClassAcAmmeter() const {
    return "交流电流表";
}

std::string AppLocalizationsZh::deviceClassResistanceMeter() const {
    return "电阻表";
}

std::string AppLocalizationsZh::deviceClassPowerMeter() const {
    return "功率计";
}

std::string AppLocalizationsZh::deviceClassEnergyMeter() const {
    return "电能表";
}

std::string AppLocalizationsZh::deviceClassThermometer() const {
    return "温度计";
}

std::string AppLocalizationsZh::deviceClassFrequencyMeter() const {
    return "频率计";
}

std::string AppLocalizationsZh::deviceClassForceSensor() const {
    return "力传感器";
}

std::string AppLocalizationsZh::deviceClassWeightScale() const {
    return "称重传感器";
}

std::string AppLocalizationsZh::deviceClassPressureSensor() const {
    return "压力传感器";
}

std::string AppLocalizationsZh::deviceClassHumiditySensor() const {
    return "湿度传感器";
}

std::string AppLocalizationsZh::deviceClassLightMeter() const {
    return "光照传感器";
}

std::string AppLocalizationsZh::deviceClassPhMeter() const {
    return "pH 传感器";
}

std::string AppLocalizationsZh::deviceClassMultimeter() const {
    return "数字万用表";
}

std::string AppLocalizationsZh::deviceClassStrainGauge() const {
    return "应变传感器";
}

// Reads as "digital sensor", a name broad enough for a device that fits none of the more specific
// classes above.
std::string AppLocalizationsZh::deviceClassGeneric() const {
    return "数字传感器";
}

// Channel kind names.

std::string AppLocalizationsZh::channelKindVoltage() const {
    return "电压";
}

std::string AppLocalizationsZh::channelKindCurrent() const {
    return "电流";
}

std::string AppLocalizationsZh::channelKindResistance() const {
    return "电阻";
}

std::string AppLocalizationsZh::channelKindPower() const {
    return "功率";
}

std::string AppLocalizationsZh::channelKindTemperature() const {
    return "温度";
}

std::string AppLocalizationsZh::channelKindFrequency() const {
    return "频率";
}

std::string AppLocalizationsZh::channelKindDutyCycle() const {
    return "占空比";
}

std::string AppLocalizationsZh::channelKindEnergy() const {
    return "电能";
}

std::string AppLocalizationsZh::channelKindForce() const {
    return "力";
}

std::string AppLocalizationsZh::channelKindWeight() const {
    return "重量";
}

std::string AppLocalizationsZh::channelKindPressure() const {
    return "压力";
}

std::string AppLocalizationsZh::channelKindHumidity() const {
    return "湿度";
}

std::string AppLocalizationsZh::channelKindIlluminance() const {
    return "光照";
}

std::string AppLocalizationsZh::channelKindPh() const {
    return "pH";
}

std::string AppLocalizationsZh::channelKindStrain() const {
    return "应变";
}

std::string AppLocalizationsZh::channelKindCustom() const {
    return "自定义";
}

// Conditions named by the status bits of a reading.

std::string AppLocalizationsZh::measurementHardwareFault() const {
    return "硬件故障";
}

// Over range, overload and under range are three separate conditions with three separate wordings.
// Keep them distinguishable, because the user sees nothing but this text to tell them apart.
std::string AppLocalizationsZh::measurementOverRange() const {
    return "超量程";
}

std::string AppLocalizationsZh::measurementOverload() const {
    return "过载";
}

std::string AppLocalizationsZh::measurementUnderRange() const {
    return "低于量程";
}

std::string AppLocalizationsZh::measurementReversedPolarity() const {
    return "极性相反";
}

std::string AppLocalizationsZh::measurementCalibrating() const {
    return "校准中";
}

std::string AppLocalizationsZh::measurementUnstable() const {
    return "读数不稳定";
}

// Summary states of a sensor.

std::string AppLocalizationsZh::sensorStatusNeedsAttention() const {
    return "需检查";
}

std::string AppLocalizationsZh::sensorStatusStreaming() const {
    return "采集中";
}

std::string AppLocalizationsZh::sensorStatusConnected() const {
    return "已连接";
}

std::string AppLocalizationsZh::sensorStatusDisconnected() const {
    return "未连接";
}

// Accent colour names, in the order of the accent options.

std::string AppLocalizationsZh::accentOrange() const {
    return "橘红";
}

std::string AppLocalizationsZh::accentLightBlue() const {
    return "淡蓝";
}

std::string AppLocalizationsZh::accentSkyBlue() const {
    return "天青";
}

std::string AppLocalizationsZh::accentTeal() const {
    return "青绿";
}

std::string AppLocalizationsZh::accentGreen() const {
    return "翠绿";
}

std::string AppLocalizationsZh::accentLemon() const {
    return "柠檬";
}

std::string AppLocalizationsZh::accentAmber() const {
    return "琥珀";
}

std::string AppLocalizationsZh::accentRose() const {
    return "玫红";
}

std::string AppLocalizationsZh::accentPink() const {
    return "粉";
}

std::string AppLocalizationsZh::accentPurple() const {
    return "紫";
}

std::string AppLocalizationsZh::accentIndigo() const {
    return "靛蓝";
}

std::string AppLocalizationsZh::accentGraphite() const {
    return "石墨";
}

// Dashboard rail.

std::string AppLocalizationsZh::railGuideTooltip() const {
    return "使用引导";
}

std::string AppLocalizationsZh::railAppearanceTooltip() const {
    return "外观设置";
}

std::string AppLocalizationsZh::enterFullscreenTooltip() const {
    return "全屏";
}

std::string AppLocalizationsZh::exitFullscreenTooltip() const {
    return "退出全屏";
}

// Names the language to switch to, English, and not the one in use. The text assumes exactly one
// other language, so adding a third would need a different wording.
std::string AppLocalizationsZh::switchLanguageTooltip() const {
    return "切换为英文";
}

// With a limit of 8 this gives "已达到 8 台上限". The space on each side of the number belongs to the
// literals, since the pieces carry their own spacing.
std::string AppLocalizationsZh::sensorLimitTooltip(std::size_t limit) const {
    return joinText({"已达到 ", std::to_string(limit), " 台上限"});
}

// Settings sheet.

std::string AppLocalizationsZh::appearanceTitle() const {
    return "外观";
}

std::string AppLocalizationsZh::themeModeSystem() const {
    return "跟随系统";
}

std::string AppLocalizationsZh::themeModeLight() const {
    return "浅色";
}

std::string AppLocalizationsZh::themeModeDark() const {
    return "深色";
}

std::string AppLocalizationsZh::language() const {
    return "语言";
}

std::string AppLocalizationsZh::accentColor() const {
    return "强调色";
}

std::string AppLocalizationsZh::cardLayout() const {
    return "卡片布局";
}

std::string AppLocalizationsZh::cardLayoutHint() const {
    return "拖动或缩放卡片后可恢复自动排列。";
}

// Tells the user that settings are stored on this machine. The sentence is a promise about
// behaviour and must be revisited if the storage changes.
std::string AppLocalizationsZh::settingsSavedHint() const {
    return "设置会保存在本机。";
}

// Quick guide.

std::string AppLocalizationsZh::guideTitle() const {
    return "使用引导";
}

std::string AppLocalizationsZh::guideLead() const {
    return "三步开始课堂演示";
}

std::string AppLocalizationsZh::guidePowerOnTitle() const {
    return "打开传感器";
}

std::string AppLocalizationsZh::guidePowerOnText() const {
    return "打开电压表或电流表的电源，设备指示灯开始闪烁。";
}

std::string AppLocalizationsZh::guideAddDeviceTitle() const {
    return "添加设备";
}

// Quotes the label returned by addSensor and places that button at the bottom of the left rail.
// Renaming or moving the button means editing this sentence as well, as nothing links the two.
std::string AppLocalizationsZh::guideAddDeviceText() const {
    return "点击左侧栏底部的“添加传感器”，可选择蓝牙、有线或虚拟传感器；同型号可重复添加。";
}

std::string AppLocalizationsZh::guideReadRecordTitle() const {
    return "读数与记录";
}

// Quotes the label from recordOnce, and also describes dragging a card to move it and pulling its
// lower right corner to resize it. A change to either gesture or to the label makes the guide
// misleading.
std::string AppLocalizationsZh::guideReadRecordText() const {
    return "连接后自动开始测量。拖动卡片换位，拖右下角改变大小；底部“记录一次”可保存当前全部读数。";
}

std::string AppLocalizationsZh::guideTipsTitle() const {
    return "小提示";
}

std::string AppLocalizationsZh::guideTipDisplayModes() const {
    return "每张卡片右上角可在数字、指针与混合模式之间切换。";
}

// The 8 is written into the sentence, while sensorLimitTooltip and sensorLimitReached get their
// number from the caller. If the maximum changes, those two follow by themselves and this tip does
// not.
std::string AppLocalizationsZh::guideTipSensorLimit() const {
    return "最多同时显示 8 台传感器，同型号可以重复添加。";
}

// Web Bluetooth is offered by Chromium-based browsers and needs the user's permission, which is
// why the tip names particular browsers and asks for Bluetooth access.
std::string AppLocalizationsZh::guideTipWeb() const {
    return "网页版请用 Chrome 或 Edge，通过 HTTP/HTTPS 打开，并允许浏览器访问蓝牙。";
}

std::string AppLocalizationsZh::guideTroubleTitle() const {
    return "遇到问题？";
}

std::string AppLocalizationsZh::guideTroubleText() const {
    // The compiler joins the two adjacent literals into one string before it is returned. The
    // first piece ends with a space, which gives "5 米" in the result. A comma between the pieces
    // would change the meaning of the return expression, so keep them separated by whitespace
    // alone.
    return "接不到设备时，确认传感器已上电、在 5 "
           "米范围内，并先在系统蓝牙设置中检查适配器。网页版还需允许浏览器访问蓝牙。";
}

std::string AppLocalizationsZh::guideGetStarted() const {
    return "开始使用";
}

// Empty dashboard.

std::string AppLocalizationsZh::emptyDashboardTitle() const {
    return "还没有传感器";
}

std::string AppLocalizationsZh::emptyDashboardHint() const {
    return "从左侧栏添加传感器";
}

// Sensor card: range line, actions menu and their outcomes.

std::string AppLocalizationsZh::rangeLine(std::string_view min, std::string_view max,
                                          std::string_view unit) const {
    // Minimum "0", maximum "40.00" and unit "V" give "量程 0 ~ 40.00 V". The numbers are inserted as
    // received, so the caller decides on the decimals. An empty unit leaves a space at the end.
    return joinText({"量程 ", min, " ~ ", max, " ", unit});
}

std::string AppLocalizationsZh::moreActionsTooltip() const {
    return "更多操作";
}

std::string AppLocalizationsZh::actionPauseStreaming() const {
    return "暂停上报";
}

std::string AppLocalizationsZh::actionResumeStreaming() const {
    return "继续上报";
}

std::string AppLocalizationsZh::actionZero() const {
    return "校零";
}

std::string AppLocalizationsZh::actionIdentify() const {
    return "闪烁定位";
}

std::string AppLocalizationsZh::actionRemove() const {
    return "移除";
}

// Says that the zero command was sent, not that the sensor has finished zeroing. Keep that
// distinction when rewording, since the text confirms the request alone.
std::string AppLocalizationsZh::zeroCommandSent() const {
    return "已发送校零指令";
}

std::string AppLocalizationsZh::sensorBlinking() const {
    return "已让传感器闪烁";
}

std::string AppLocalizationsZh::streamingPaused() const {
    return "已暂停上报";
}

std::string AppLocalizationsZh::streamingResumed() const {
    return "已恢复上报";
}

std::string AppLocalizationsZh::operationFailed(std::string_view error) const {
    // The full-width colon already includes its own spacing, so no space follows it. An empty
    // error gives a message that ends at the colon. The same pattern is used for scan, connection,
    // adding and export failures.
    return joinText({"操作失败：", error});
}

// Card display modes and the reading's status line.

std::string AppLocalizationsZh::displayModeDigital() const {
    return "数字显示";
}

std::string AppLocalizationsZh::displayModeAnalog() const {
    return "指针显示";
}

std::string AppLocalizationsZh::displayModeHybrid() const {
    return "混合显示";
}

std::string AppLocalizationsZh::readingAbnormal() const {
    return "异常";
}

std::string AppLocalizationsZh::readingConnecting() const {
    return "正在连接";
}

std::string AppLocalizationsZh::readingWaitingForData() const {
    return "等待数据";
}

// Detail panel rows (also the names of the device information fields).

std::string AppLocalizationsZh::detailModel() const {
    return "型号";
}

std::string AppLocalizationsZh::detailSerial() const {
    return "序列号";
}

std::string AppLocalizationsZh::detailFirmware() const {
    return "固件版本";
}

std::string AppLocalizationsZh::detailBattery() const {
    return "电量";
}

std::string AppLocalizationsZh::detailSignal() const {
    return "信号";
}

std::string AppLocalizationsZh::detailRange() const {
    return "量程";
}

std::string AppLocalizationsZh::detailResolution() const {
    return "分辨率";
}

std::string AppLocalizationsZh::detailUpdateRate() const {
    return "上报频率";
}

std::string AppLocalizationsZh::detailLastUpdate() const {
    return "最后更新时间";
}

// Add-sensor menu.

std::string AppLocalizationsZh::addChoiceBluetooth() const {
    return "蓝牙传感器";
}

std::string AppLocalizationsZh::addChoiceWired() const {
    return "有线传感器";
}

std::string AppLocalizationsZh::addChoiceVirtual() const {
    return "虚拟传感器";
}

// Bluetooth sheet.

std::string AppLocalizationsZh::bluetoothSheetTitle() const {
    return "添加蓝牙传感器";
}

std::string AppLocalizationsZh::scanningNearbyDevices() const {
    return "正在扫描附近设备…";
}

std::string AppLocalizationsZh::nearbyDevices() const {
    return "附近设备";
}

std::string AppLocalizationsZh::scanAgain() const {
    return "重新扫描";
}

std::string AppLocalizationsZh::searching() const {
    return "正在搜索…";
}

std::string AppLocalizationsZh::noDevicesFound() const {
    return "未发现设备";
}

std::string AppLocalizationsZh::connectButton() const {
    return "连接";
}

std::string AppLocalizationsZh::scanFailed(std::string_view error) const {
    return joinText({"扫描失败：", error});
}

// Ends with the device name, so an empty name leaves the words for "connected" and a trailing
// space. Callers without a name can use sensorStatusConnected, which has the same words and no
// gap.
std::string AppLocalizationsZh::connectedTo(std::string_view name) const {
    return joinText({"已连接 ", name});
}

std::string AppLocalizationsZh::connectionFailed(std::string_view error) const {
    return joinText({"连接失败：", error});
}

// Virtual sensor sheet.

std::string AppLocalizationsZh::virtualSensorsTitle() const {
    return "虚拟传感器";
}

std::string AppLocalizationsZh::virtualSensorsAdded(std::size_t count) const {
    // The string made by std::to_string is a temporary that lives until the end of the full return
    // expression, long enough for joinText to read it. Storing a view of it in a variable first
    // would leave that view dangling.
    return joinText({"已添加 ", std::to_string(count), " 台"});
}

std::string AppLocalizationsZh::virtualVoltmeterTitle() const {
    return "电压表";
}

// Range and resolution are fixed text here and are not taken from the virtual sensor. If the
// simulated values change, this line must be edited to match, and so must the ammeter's line
// below.
std::string AppLocalizationsZh::virtualVoltmeterDetail() const {
    return "0–40.00 V · 分辨率 0.01 V";
}

std::string AppLocalizationsZh::virtualAmmeterTitle() const {
    return "电流表";
}

std::string AppLocalizationsZh::virtualAmmeterDetail() const {
    return "0–4.00 A · 分辨率 0.01 A";
}

// Gives the same sentence as sensorLimitTooltip, and the number passed is the maximum even though
// the parameter is called count. Reword both together to keep the messages consistent.
std::string AppLocalizationsZh::sensorLimitReached(std::size_t count) const {
    return joinText({"已达到 ", std::to_string(count), " 台上限"});
}

// Chinese needs no space between verb and object, so the title "电压表" gives "添加电压表". A title in
// Latin letters would be attached directly to the Chinese characters.
std::string AppLocalizationsZh::addVirtualSensorTooltip(std::string_view title) const {
    return joinText({"添加", title});
}

std::string AppLocalizationsZh::cannotAddMore() const {
    return "无法继续添加";
}

std::string AppLocalizationsZh::addSensorFailed(std::string_view error) const {
    return joinText({"添加失败：", error});
}

// Record dock.

std::string AppLocalizationsZh::recordDockTitle() const {
    return "单次记录";
}

std::string AppLocalizationsZh::recordDockHint() const {
    return "点击右侧按钮，记录当前一组读数";
}

// Chinese nouns do not change for number, so one pattern serves 0, 1 and larger counts without a
// branch.
std::string AppLocalizationsZh::snapshotsRecorded(std::size_t count) const {
    return joinText({"已记录 ", std::to_string(count), " 组读数"});
}

// For 12 records this gives "记录表 12". The leading words repeat the text of records, so a new name
// for the table has to be entered in both methods.
std::string AppLocalizationsZh::recordsWithCount(std::size_t count) const {
    return joinText({"记录表 ", std::to_string(count)});
}

std::string AppLocalizationsZh::recordOnce() const {
    return "记录一次";
}

std::string AppLocalizationsZh::recordedReadings(std::size_t count) const {
    return joinText({"已记录 ", std::to_string(count), " 组读数"});
}

std::string AppLocalizationsZh::noReadingsToRecord() const {
    return "还没有可记录的读数";
}

// Explains three things at once: the table is full at the given number of groups, the present
// attempt was not stored, and exporting and clearing will make room. Export comes before clearing
// in the sentence because clearing cannot be undone.
std::string AppLocalizationsZh::recorderFull(std::size_t limit) const {
    return joinText(
        {"记录表已满（", std::to_string(limit), " 组），本次未记录。请先导出 CSV 并清空记录。"});
}

// Timed recording.

std::string AppLocalizationsZh::timedRecording() const {
    return "定时记录";
}

// States that recording goes on while the window is hidden in the tray. That describes behaviour
// outside the text, so a change there has to be reflected here.
std::string AppLocalizationsZh::timedRecordingHint() const {
    return "按固定间隔记录全部读数，窗口隐藏到托盘时也会继续。";
}

std::string AppLocalizationsZh::recordInterval() const {
    return "间隔（秒）";
}

// The caller's text is placed in front of the unit unchanged, so "0.5" becomes "0.5 秒".
std::string AppLocalizationsZh::intervalSeconds(std::string_view seconds) const {
    return joinText({seconds, " 秒"});
}

std::string AppLocalizationsZh::recordRowLimit() const {
    return "记录行数";
}

std::string AppLocalizationsZh::noRowLimit() const {
    return "不限";
}

std::string AppLocalizationsZh::rowCount(std::size_t rows) const {
    return joinText({std::to_string(rows), " 行"});
}

std::string AppLocalizationsZh::startTimedRecording() const {
    return "开始";
}

// The one method in this file that chooses between two patterns. A separate form for unlimited
// recording is needed because showing a total of 0 would suggest that no rows are allowed.
std::string AppLocalizationsZh::timedRecordingStatus(std::string_view seconds, std::size_t rows,
                                                     std::size_t limit) const {
    // Zero stands for no row limit, matching the choice labelled by noRowLimit. With seconds "5"
    // and 12 rows the result is "每 5 秒 · 已记录 12 行".
    if (limit == 0) {
        return joinText({"每 ", seconds, " 秒 · 已记录 ", std::to_string(rows), " 行"});
    }
    // Reached with a nonzero limit. Seconds "5", 12 rows and a limit of 100 give "每 5 秒 · 已记录
    // 12/100 行". Rows are not compared with the limit, so the text shows whatever pair the caller
    // passes.
    return joinText(
        {"每 ", seconds, " 秒 · 已记录 ", std::to_string(rows), "/", std::to_string(limit), " 行"});
}

std::string AppLocalizationsZh::stopTimedRecording() const {
    return "停止定时记录";
}

// Used for a run described as stopped, while timedRecordingFinished describes one that completed.
// Both report the total rows written, so the difference lies in the wording alone.
std::string AppLocalizationsZh::timedRecordingStopped(std::size_t rows) const {
    return joinText({"定时记录已停止，共记录 ", std::to_string(rows), " 行"});
}

std::string AppLocalizationsZh::timedRecordingFinished(std::size_t rows) const {
    return joinText({"定时记录完成，共记录 ", std::to_string(rows), " 行"});
}

// Shares its opening and its advice with recorderFull, but says that timed recording has stopped
// where the other says that one record was not stored. Changes to the shared parts belong in both.
std::string AppLocalizationsZh::timedRecordingFull(std::size_t limit) const {
    return joinText({"记录表已满（", std::to_string(limit),
                     " 组），定时记录已停止。请先导出 CSV 并清空记录。"});
}

// Record sheet, its confirmation dialog and table.

std::string AppLocalizationsZh::records() const {
    return "记录表";
}

// Adds that the data is kept for the current session only. The empty table uses
// recordsEmptySummary instead, which explains what a row contains.
std::string AppLocalizationsZh::recordsSummary(std::size_t count) const {
    return joinText({std::to_string(count), " 组数据 · 仅保存在本次会话"});
}

std::string AppLocalizationsZh::recordsEmptySummary() const {
    return "每次记录会把所有已连接传感器的读数存为一行";
}

std::string AppLocalizationsZh::exportCsv() const {
    return "导出 CSV";
}

std::string AppLocalizationsZh::clearAllRecordsQuestion() const {
    return "清空所有记录？";
}

std::string AppLocalizationsZh::noRecordsToExport() const {
    return "没有可导出的记录";
}

// Says "exported to" without naming a file type, so the sentence suits a table as well as a
// picture. The path is appended unchanged and without quotation marks.
std::string AppLocalizationsZh::savedTo(std::string_view path) const {
    return joinText({"已导出到 ", path});
}

std::string AppLocalizationsZh::exportFailed(std::string_view error) const {
    return joinText({"导出失败：", error});
}

std::string AppLocalizationsZh::clearRecordsWarning() const {
    return "清空后无法恢复，建议先导出 CSV。";
}

std::string AppLocalizationsZh::cancel() const {
    return "取消";
}

std::string AppLocalizationsZh::clearRecords() const {
    return "清空";
}

std::string AppLocalizationsZh::noRecordsYet() const {
    return "还没有记录";
}

// Quotes the label from recordOnce, as the quick guide does. All these places have to agree or the
// user will look for a button that does not exist.
std::string AppLocalizationsZh::noRecordsHint() const {
    return "回到仪表盘，点击“记录一次”。";
}

std::string AppLocalizationsZh::timeHeader() const {
    return "时间";
}

// The text has no path separators, spaces or punctuation that file systems commonly reject. A new
// wording should keep to that, as it is meant for the start of a file name.
std::string AppLocalizationsZh::csvFilePrefix() const {
    return "教学记录";
}

std::string AppLocalizationsZh::pageRows(std::size_t first, std::size_t last,
                                         std::size_t count) const {
    // Arguments 1, 50 and 120 give "第 1–50 行，共 120 行". Nothing is added to the numbers, so the
    // caller must pass row numbers that start at 1 and convert any zero-based index first.
    return joinText({"第 ", std::to_string(first), "–", std::to_string(last), " 行，共 ",
                     std::to_string(count), " 行"});
}

std::string AppLocalizationsZh::previousPage() const {
    return "上一页";
}

std::string AppLocalizationsZh::nextPage() const {
    return "下一页";
}

std::string AppLocalizationsZh::recordsTableView() const {
    return "表格";
}

std::string AppLocalizationsZh::recordsChartView() const {
    return "图表";
}

std::string AppLocalizationsZh::chartOverTime() const {
    return "随时间变化";
}

std::string AppLocalizationsZh::chartXy() const {
    return "XY 图";
}

std::string AppLocalizationsZh::chartXAxis() const {
    return "X 轴";
}

std::string AppLocalizationsZh::chartYAxis() const {
    return "Y 轴";
}

std::string AppLocalizationsZh::recordsChart() const {
    return "记录图表";
}

std::string AppLocalizationsZh::savePng() const {
    return "保存 PNG";
}

// Begins with the same characters as csvFilePrefix and adds the word for chart. A search for files
// by the CSV prefix alone therefore finds charts too, and the extension is needed to separate
// them.
std::string AppLocalizationsZh::chartFilePrefix() const {
    return "教学记录图表";
}

std::string AppLocalizationsZh::leastSquaresFit() const {
    return "最小二乘拟合";
}

// The caller formats the number, so "0.52" gives "斜率 0.52", and a unit can be included in the
// passed text.
std::string AppLocalizationsZh::fitSlope(std::string_view slope) const {
    return joinText({"斜率 ", slope});
}

std::string AppLocalizationsZh::fitIntercept(std::string_view intercept) const {
    return joinText({"截距 ", intercept});
}

std::string AppLocalizationsZh::fitPoints(std::size_t count) const {
    return joinText({std::to_string(count), " 个点"});
}

std::string AppLocalizationsZh::fitNeedsTwoPoints() const {
    return "至少需要两个点才能拟合直线";
}

// With every X equal, the squared deviations from the mean sum to zero, and the least-squares
// slope would divide by that sum. Points at X 3, 3 and 3 have a mean of 3 and a sum of 0, so no
// slope exists however many points there are.
std::string AppLocalizationsZh::fitNeedsDifferentX() const {
    return "所有点的 X 都相同，无法拟合直线";
}

// Gives no cause and takes no error argument, unlike exportFailed, so it suits a failure for which
// the caller has no further details to show.
std::string AppLocalizationsZh::pictureNotMade() const {
    return "无法生成图片";
}

}  // namespace quorvel
