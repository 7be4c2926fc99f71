/*
 * Supplies the Chinese wording of the interface as one constant table, with no functions and
 * nothing computed at run time. Code that is handed an AppTexts, such as deviceClassName() or
 * sensorDisplayName(), can take its words from this table without knowing the language. Most
 * entries are finished phrases, while those with places such as "{0}" are completed with values
 * when shown. Some texts quote others word for word: guideAddDeviceText repeats addSensor, and
 * guideReadRecordText and noRecordsHint repeat recordOnce. Nothing ties these together, so
 * rewording a button label means rewording the guide and hint texts that name it.
 */
#include "l10n/app_texts.h"

namespace quorvel {

// constinit makes the build fail unless the table is constant-initialised, so other static
// initialisers can read it in any order. Designated initialisers must follow the order in which
// AppTexts declares its fields, and a field left out may get its default without an error. A
// literal given to a TextPattern or CountPattern field is checked by fitsValues() while compiling:
// places may be reordered or repeated, but each value needs one, and no other brace may appear.
// Filling timedRecordingStatusWithLimit with 5, 12 and 100 gives "每 5 秒 · 已记录 12/100 行". A
// CountPattern made from one literal uses it for one and for many.
constinit const AppTexts chineseTexts{
    .languageCode = "zh",

    // Shared by several screens.
    .closeTooltip = "关闭",
    .addSensor = "添加传感器",
    .resetLayout = "重置布局",
    .displayMode = "显示模式",
    .wiredSensorsUnavailable = "有线传感器暂未开放",

    // Device class names.
    .deviceClassDcVoltmeter = "电压表",
    .deviceClassDcAmmeter = "电流表",
    .deviceClassAcVoltmeter = "交流电压表",
    .deviceClassAcAmmeter = "交流电流表",
    .deviceClassResistanceMeter = "电阻表",
    .deviceClassPowerMeter = "功率计",
    .deviceClassEnergyMeter = "电能表",
    .deviceClassThermometer = "温度计",
    .deviceClassFrequencyMeter = "频率计",
    .deviceClassForceSensor = "力传感器",
    .deviceClassWeightScale = "称重传感器",
    .deviceClassPressureSensor = "压力传感器",
    .deviceClassHumiditySensor = "湿度传感器",
    .deviceClassLightMeter = "光照传感器",
    .deviceClassPhMeter = "pH 传感器",
    .deviceClassMultimeter = "数字万用表",
    .deviceClassStrainGauge = "应变传感器",
    .deviceClassGeneric = "数字传感器",

    // Channel kind names.
    .channelKindVoltage = "电压",
    .channelKindCurrent = "电流",
    .channelKindResistance = "电阻",
    .channelKindPower = "功率",
    .channelKindTemperature = "温度",
    .channelKindFrequency = "频率",
    .channelKindDutyCycle = "占空比",
    .channelKindEnergy = "电能",
    .channelKindForce = "力",
    .channelKindWeight = "重量",
    .channelKindPressure = "压力",
    .channelKindHumidity = "湿度",
    .channelKindIlluminance = "光照",
    .channelKindPh = "pH",
    .channelKindStrain = "应变",
    .channelKindCustom = "自定义",

    // Conditions named by the status bits of a reading.
    .measurementHardwareFault = "硬件故障",
    .measurementOverRange = "超量程",
    .measurementOverload = "过载",
    .measurementUnderRange = "低于量程",
    .measurementReversedPolarity = "极性相反",
    .measurementCalibrating = "校准中",
    .measurementUnstable = "读数不稳定",

    // Summary states of a sensor.
    .sensorStatusNeedsAttention = "需检查",
    .sensorStatusStreaming = "采集中",
    .sensorStatusConnected = "已连接",
    .sensorStatusDisconnected = "未连接",

    // Accent colour names, in the order of the accent options.
    .accentOrange = "橘红",
    .accentLightBlue = "淡蓝",
    .accentSkyBlue = "天青",
    .accentTeal = "青绿",
    .accentGreen = "翠绿",
    .accentLemon = "柠檬",
    .accentAmber = "琥珀",
    .accentRose = "玫红",
    .accentPink = "粉",
    .accentPurple = "紫",
    .accentIndigo = "靛蓝",
    .accentGraphite = "石墨",

    // Dashboard rail.
    .railGuideTooltip = "使用引导",
    .railAppearanceTooltip = "外观设置",
    .enterFullscreenTooltip = "全屏",
    .exitFullscreenTooltip = "退出全屏",
    .switchLanguageTooltip = "切换为英文",
    .sensorLimitTooltip = "已达到 {0} 台上限",
    .railScrollUp = "显示上方的传感器",
    .railScrollDown = "显示下方的传感器",

    // Settings sheet.
    .appearanceTitle = "外观",
    .themeModeSystem = "跟随系统",
    .themeModeLight = "浅色",
    .themeModeDark = "深色",
    .language = "语言",
    .accentColor = "强调色",
    .cardLayout = "卡片布局",
    .cardLayoutHint = "拖动或缩放卡片后可恢复自动排列。",
    .settingsSavedHint = "设置会保存在本机。",

    // Quick guide.
    .guideTitle = "使用引导",
    .guideLead = "三步开始课堂演示",
    .guidePowerOnTitle = "打开传感器",
    .guidePowerOnText = "打开电压表或电流表的电源，设备指示灯开始闪烁。",
    .guideAddDeviceTitle = "添加设备",
    .guideAddDeviceText =
        "点击左侧栏底部的“添加传感器”，可选择蓝牙、有线或虚拟传感器；同型号可重复添加。",
    .guideReadRecordTitle = "读数与记录",
    .guideReadRecordText =
        "连接后自动开始测量。拖动卡片换位，拖右下角改变大小；底部“记录一次”可保存当前全部读数。",
    .guideTipsTitle = "小提示",
    .guideTipDisplayModes = "每张卡片右上角可在数字、指针与混合模式之间切换。",
    .guideTipSensorLimit = "最多同时显示 8 台传感器，同型号可以重复添加。",
    .guideTipWeb = "网页版请用 Chrome 或 Edge，通过 HTTP/HTTPS 打开，并允许浏览器访问蓝牙。",
    .guideTroubleTitle = "遇到问题？",
    .guideTroubleText =
        "接不到设备时，确认传感器已上电、在 5 "
        "米范围内，并先在系统蓝牙设置中检查适配器。网页版还需允许浏览器访问蓝牙。",
    .guideGetStarted = "开始使用",

    // Empty dashboard.
    .emptyDashboardTitle = "还没有传感器",
    .emptyDashboardHint = "从左侧栏添加传感器",

    // Sensor card: range line, actions menu and their outcomes.
    .rangeLine = "量程 {0} ~ {1} {2}",
    .moreActionsTooltip = "更多操作",
    .actionPauseStreaming = "暂停上报",
    .actionResumeStreaming = "继续上报",
    .actionZero = "校零",
    .actionIdentify = "闪烁定位",
    .actionResetMinMax = "重置最值",
    .actionRemove = "移除",
    .zeroCommandSent = "已发送校零指令",
    .sensorBlinking = "已让传感器闪烁",
    .streamingPaused = "已暂停上报",
    .streamingResumed = "已恢复上报",
    .minMaxReset = "已重置最值",
    .operationFailed = "操作失败：{0}",

    // Card display modes and the reading's status line.
    .displayModeDigital = "数字显示",
    .displayModeAnalog = "指针显示",
    .displayModeHybrid = "混合显示",
    .displayModeTrend = "曲线",
    .readingAbnormal = "异常",
    .readingConnecting = "正在连接",
    .readingWaitingForData = "等待数据",

    // The trend body: the last minute's figures and the time axis.
    .trendMinimum = "最小",
    .trendMaximum = "最大",
    .trendMean = "平均",
    .trendSecondsTick = "{0} 秒",

    // Detail panel rows (also the names of the device information fields).
    .detailModel = "型号",
    .detailSerial = "序列号",
    .detailFirmware = "固件版本",
    .detailBattery = "电量",
    .detailSignal = "信号",
    .detailRange = "量程",
    .detailResolution = "分辨率",
    .detailUpdateRate = "上报频率",
    .detailLastUpdate = "最后更新时间",

    // Add-sensor menu.
    .addChoiceBluetooth = "蓝牙传感器",
    .addChoiceWired = "有线传感器",
    .addChoiceVirtual = "虚拟传感器",

    // Bluetooth sheet.
    .bluetoothSheetTitle = "添加蓝牙传感器",
    .scanningNearbyDevices = "正在扫描附近设备…",
    .nearbyDevices = "附近设备",
    .scanAgain = "重新扫描",
    .searching = "正在搜索…",
    .noDevicesFound = "未发现设备",
    .connectButton = "连接",
    .scanFailed = "扫描失败：{0}",
    .connectedTo = "已连接 {0}",
    .connectionFailed = "连接失败：{0}",

    // Virtual sensor sheet.
    .virtualSensorsTitle = "虚拟传感器",
    .virtualSensorsAdded = "已添加 {0} 台",
    .virtualVoltmeterTitle = "电压表",
    .virtualVoltmeterDetail = "0–40.00 V · 分辨率 0.01 V",
    .virtualAmmeterTitle = "电流表",
    .virtualAmmeterDetail = "0–4.00 A · 分辨率 0.01 A",
    .sensorLimitReached = "已达到 {0} 台上限",
    .addVirtualSensorTooltip = "添加{0}",
    .cannotAddMore = "无法继续添加",
    .addSensorFailed = "添加失败：{0}",

    // Record dock.
    .recordDockTitle = "单次记录",
    .recordDockHint = "点击右侧按钮，记录当前一组读数",
    .snapshotsRecorded = "已记录 {0} 组读数",
    .recordsWithCount = "记录表 {0}",
    .recordOnce = "记录一次",
    .recordedReadings = "已记录 {0} 组读数",
    .noReadingsToRecord = "还没有可记录的读数",
    .recorderFull = "记录表已满（{0} 组），本次未记录。请先导出 CSV 并清空记录。",

    // Timed recording.
    .timedRecording = "定时记录",
    .timedRecordingHint = "按固定间隔记录全部读数，窗口隐藏到托盘时也会继续。",
    .recordInterval = "间隔（秒）",
    .intervalSeconds = "{0} 秒",
    .recordRowLimit = "记录行数",
    .noRowLimit = "不限",
    .rowCount = "{0} 行",
    .startTimedRecording = "开始",
    .timedRecordingStatus = "每 {0} 秒 · 已记录 {1} 行",
    .timedRecordingStatusWithLimit = "每 {0} 秒 · 已记录 {1}/{2} 行",
    .stopTimedRecording = "停止定时记录",
    .timedRecordingStopped = "定时记录已停止，共记录 {0} 行",
    .timedRecordingFinished = "定时记录完成，共记录 {0} 行",
    .timedRecordingFull = "记录表已满（{0} 组），定时记录已停止。请先导出 CSV 并清空记录。",
    .timedRecordingSensorsGone = "已移除最后一台传感器，定时记录已停止，共记录 {0} 行",

    // Closing the window where the desktop has no tray.
    .exitQuestion = "退出 Quorvel？",
    .exitWarning = "传感器会断开连接，记录将会丢失。如需保留数据，请先导出 CSV。",
    .exitConfirm = "退出",

    // Record sheet, its confirmation dialog and table.
    .records = "记录表",
    .recordsSummary = "{0} 组数据 · 仅保存在本次会话",
    .recordsEmptySummary = "每次记录会把所有已连接传感器的读数存为一行",
    .exportCsv = "导出 CSV",
    .clearAllRecordsQuestion = "清空所有记录？",
    .noRecordsToExport = "没有可导出的记录",
    .savedTo = "已导出到 {0}",
    .exportFailed = "导出失败：{0}",
    .clearRecordsWarning = "清空后无法恢复，建议先导出 CSV。",
    .cancel = "取消",
    .clearRecords = "清空",
    .noRecordsYet = "还没有记录",
    .noRecordsHint = "回到仪表盘，点击“记录一次”。",
    .timeHeader = "时间",
    .csvFilePrefix = "教学记录",
    .pageRows = "第 {0}–{1} 行，共 {2} 行",
    .previousPage = "上一页",
    .nextPage = "下一页",

    // Record sheet's chart.
    .recordsTableView = "表格",
    .recordsChartView = "图表",
    .chartOverTime = "随时间变化",
    .chartXy = "XY 图",
    .chartXAxis = "X 轴",
    .chartYAxis = "Y 轴",
    .recordsChart = "记录图表",
    .savePng = "保存 PNG",
    .chartFilePrefix = "教学记录图表",
    .leastSquaresFit = "最小二乘拟合",
    .fitSlope = "斜率 {0}",
    .fitIntercept = "截距 {0}",
    .fitPoints = "{0} 个点",
    .fitNeedsTwoPoints = "至少需要两个点才能拟合直线",
    .fitNeedsDifferentX = "所有点的 X 都相同，无法拟合直线",
    .pictureNotMade = "无法生成图片",
};

}  // namespace quorvel
