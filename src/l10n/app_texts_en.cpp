/*
 * Supplies the English wording for the interface as one read-only object that screens reach
 * through the catalogue lookup under the code "en". Plain entries are views of string literals,
 * which live as long as the program, so nothing here is allocated or freed. Entries with numbered
 * placeholders are patterns completed with the caller's values: "0.00", "40.00" and "V" turn the
 * range line into "Range 0.00 ~ 40.00 V". Units and punctuation around a placeholder belong to the
 * pattern, so a caller passes "0.5" and not "0.5 s" as an interval.
 */
#include "l10n/app_texts.h"

namespace quorvel {

// constinit makes the build fail unless this is initialised at compile time, so start-up code
// elsewhere can read it early. Designated initialisers must follow AppTexts' declaration order, so
// a new text goes at the same position here. Placeholder numbers name the argument, not its place
// in the sentence: deleteLessonWarning takes start, then count, so "10:00" and 12 give "The 12
// snapshots started 10:00 will be deleted for good." Count patterns list the singular first: "1
// point", "3 points". Guide texts and noRecordsHint quote labels such as "Add sensor" and "Record
// once"; reword them together. Split literals join without a space, so each piece carries its own.
constinit const AppTexts englishTexts{
    .languageCode = "en",

    // Shared by several screens.
    .closeTooltip = "Close",
    .addSensor = "Add sensor",
    .resetLayout = "Reset layout",
    .displayMode = "Display mode",

    // Device class names.
    .deviceClassDcVoltmeter = "Voltmeter",
    .deviceClassDcAmmeter = "Ammeter",
    .deviceClassAcVoltmeter = "AC voltmeter",
    .deviceClassAcAmmeter = "AC ammeter",
    .deviceClassResistanceMeter = "Resistance meter",
    .deviceClassPowerMeter = "Power meter",
    .deviceClassEnergyMeter = "Energy meter",
    .deviceClassThermometer = "Thermometer",
    .deviceClassFrequencyMeter = "Frequency meter",
    .deviceClassForceSensor = "Force sensor",
    .deviceClassWeightScale = "Weighing sensor",
    .deviceClassPressureSensor = "Pressure sensor",
    .deviceClassHumiditySensor = "Humidity sensor",
    .deviceClassLightMeter = "Light meter",
    .deviceClassPhMeter = "pH sensor",
    .deviceClassMultimeter = "Digital multimeter",
    .deviceClassStrainGauge = "Strain gauge",
    .deviceClassGeneric = "Digital sensor",

    // Channel kind names.
    .channelKindVoltage = "Voltage",
    .channelKindCurrent = "Current",
    .channelKindResistance = "Resistance",
    .channelKindPower = "Power",
    .channelKindTemperature = "Temperature",
    .channelKindFrequency = "Frequency",
    .channelKindDutyCycle = "Duty cycle",
    .channelKindEnergy = "Energy",
    .channelKindForce = "Force",
    .channelKindWeight = "Weight",
    .channelKindPressure = "Pressure",
    .channelKindHumidity = "Humidity",
    .channelKindIlluminance = "Illuminance",
    .channelKindPh = "pH",
    .channelKindStrain = "Strain",
    .channelKindCustom = "Custom",

    // Conditions named by the status bits of a reading.
    .measurementHardwareFault = "Hardware fault",
    .measurementOverRange = "Over range",
    .measurementOverload = "Overload",
    .measurementUnderRange = "Under range",
    .measurementReversedPolarity = "Reversed polarity",
    .measurementCalibrating = "Calibrating",
    .measurementUnstable = "Unstable",

    // Summary states of a sensor.
    .sensorStatusNeedsAttention = "Check",
    .sensorStatusStreaming = "Live",
    .sensorStatusConnected = "Connected",
    .sensorStatusDisconnected = "Disconnected",

    // Accent colour names, in the order of the accent options.
    .accentOrange = "Orange",
    .accentLightBlue = "Light blue",
    .accentSkyBlue = "Sky blue",
    .accentTeal = "Teal",
    .accentGreen = "Green",
    .accentLemon = "Lemon",
    .accentAmber = "Amber",
    .accentRose = "Rose",
    .accentPink = "Pink",
    .accentPurple = "Purple",
    .accentIndigo = "Indigo",
    .accentGraphite = "Graphite",

    // Dashboard rail.
    .railGuideTooltip = "Guide",
    .railAppearanceTooltip = "Appearance",
    .enterFullscreenTooltip = "Fullscreen",
    .exitFullscreenTooltip = "Exit fullscreen",
    .switchLanguageTooltip = "Switch to Chinese",
    .sensorLimitTooltip = "Maximum {0} sensors",
    .railScrollUp = "Show sensors above",
    .railScrollDown = "Show sensors below",

    // Settings sheet.
    .appearanceTitle = "Appearance",
    .themeModeSystem = "System",
    .themeModeLight = "Light",
    .themeModeDark = "Dark",
    .language = "Language",
    .accentColor = "Accent color",
    .cardLayout = "Card layout",
    .cardLayoutHint = "Drag or resize cards, then reset to restore automatic layout.",
    .settingsSavedHint = "Settings are saved on this device.",

    // Quick guide.
    .guideTitle = "Quick guide",
    .guideLead = "Three steps to start a class demo",
    .guidePowerOnTitle = "Power on the sensor",
    .guidePowerOnText = "Turn on the voltmeter or ammeter. Its indicator starts blinking.",
    .guideAddDeviceTitle = "Add a device",
    .guideAddDeviceText =
        "Use Add sensor at the bottom of the left rail. Choose Bluetooth, wired or virtual. You "
        "can add several of the same model.",
    .guideReadRecordTitle = "Read and record",
    .guideReadRecordText =
        "Measurement starts automatically. Drag cards to rearrange, drag the bottom-right "
        "corner to resize, and use Record once to save all current readings.",
    .guideTipsTitle = "Tips",
    .guideTipDisplayModes = "Switch each card between digital, analog, and hybrid views.",
    .guideTipSensorLimit = "You can add up to 8 sensors and repeat the same model.",
    .guideTipWired =
        "Wired sensors connect with a USB cable: choose Wired sensor under Add sensor. On Linux, "
        "your user must be in the dialout group to use serial ports.",
    .guideTroubleTitle = "Trouble connecting?",
    .guideTroubleText =
        "Make sure the sensor is powered, within 5 m, and the Bluetooth adapter is enabled. For a "
        "wired sensor, try a USB cable that carries data or another USB port, then refresh the "
        "port list.",
    .guideGetStarted = "Get started",

    // Empty dashboard.
    .emptyDashboardTitle = "No sensors yet",
    .emptyDashboardHint = "Add a sensor from the left rail",

    // Sensor card: range line, actions menu and their outcomes.
    .rangeLine = "Range {0} ~ {1} {2}",
    .moreActionsTooltip = "More actions",
    .actionPauseStreaming = "Pause streaming",
    .actionResumeStreaming = "Resume streaming",
    .actionZero = "Zero",
    .actionIdentify = "Identify",
    .actionResetMinMax = "Reset min/max",
    .actionRemove = "Remove",
    .zeroCommandSent = "Zero command sent",
    .sensorBlinking = "Sensor is blinking",
    .streamingPaused = "Streaming paused",
    .streamingResumed = "Streaming resumed",
    .minMaxReset = "Min/max reset",
    .operationFailed = "Operation failed: {0}",

    // Card display modes and the reading's status line.
    .displayModeDigital = "Digital",
    .displayModeAnalog = "Analog",
    .displayModeHybrid = "Hybrid",
    .displayModeTrend = "Trend",
    .readingAbnormal = "Abnormal",
    .readingConnecting = "Connecting",
    .readingWaitingForData = "Waiting for data",

    // The trend body: the last minute's figures and the time axis.
    .trendMinimum = "Min",
    .trendMaximum = "Max",
    .trendMean = "Mean",
    .trendSecondsTick = "{0} s",

    // Detail panel rows (also the names of the device information fields).
    .detailModel = "Model",
    .detailSerial = "Serial",
    .detailFirmware = "Firmware",
    .detailBattery = "Battery",
    .detailSignal = "Signal",
    .detailRange = "Range",
    .detailResolution = "Resolution",
    .detailUpdateRate = "Update rate",
    .detailLastUpdate = "Last update",

    // Add-sensor menu.
    .addChoiceBluetooth = "Bluetooth sensor",
    .addChoiceWired = "Wired sensor",
    .addChoiceVirtual = "Virtual sensor",

    // Bluetooth sheet.
    .bluetoothSheetTitle = "Add Bluetooth sensor",
    .scanningNearbyDevices = "Scanning for nearby devices…",
    .nearbyDevices = "Nearby devices",
    .scanAgain = "Scan again",
    .searching = "Searching…",
    .noDevicesFound = "No devices found",
    .connectButton = "Connect",
    .scanFailed = "Scan failed: {0}",
    .connectedTo = "Connected to {0}",
    .connectionFailed = "Connection failed: {0}",

    // Wired sheet.
    .wiredSheetTitle = "Add wired sensor",
    .serialPorts = "Serial ports",
    .refreshPorts = "Refresh",
    .noSerialPorts = "No serial ports found. Connect the sensor with a USB cable, then refresh.",
    .baudRate = "{0} baud",

    // Virtual sensor sheet.
    .virtualSensorsTitle = "Virtual sensors",
    .virtualSensorsAdded = "{0} added",
    .virtualVoltmeterTitle = "Voltmeter",
    .virtualVoltmeterDetail = "0–40.00 V · resolution 0.01 V",
    .virtualAmmeterTitle = "Ammeter",
    .virtualAmmeterDetail = "0–4.00 A · resolution 0.01 A",
    .sensorLimitReached = "Maximum of {0} sensors reached",
    .addVirtualSensorTooltip = "Add {0}",
    .cannotAddMore = "Cannot add more",
    .addSensorFailed = "Could not add sensor: {0}",

    // Record dock.
    .recordDockTitle = "Single snapshot",
    .recordDockHint = "Click the button to record the current readings",
    .snapshotsRecorded = "{0} snapshots recorded",
    .recordsWithCount = "Records {0}",
    .recordOnce = "Record once",
    .recordedReadings = "Recorded {0} readings",
    .noReadingsToRecord = "No readings to record yet",
    .recorderFull =
        "Not recorded: the records are full ({0} snapshots). Export a CSV, then clear the records.",

    // Timed recording.
    .timedRecording = "Timed recording",
    .timedRecordingHint =
        "Records all current readings at a fixed interval, also while the window is hidden in "
        "the tray.",
    .recordInterval = "Interval (seconds)",
    .intervalSeconds = "{0} s",
    .recordRowLimit = "Rows to record",
    .noRowLimit = "No limit",
    .rowCount = "{0} rows",
    .startTimedRecording = "Start",
    .timedRecordingStatus = "Every {0} s · {1} rows",
    .timedRecordingStatusWithLimit = "Every {0} s · {1} of {2} rows",
    .stopTimedRecording = "Stop timed recording",
    .timedRecordingStopped = "Timed recording stopped: {0} rows recorded",
    .timedRecordingFinished = "Timed recording finished: {0} rows recorded",
    .timedRecordingFull =
        "Timed recording stopped: the records are full ({0} snapshots). Export a CSV, then clear "
        "the records.",
    .timedRecordingSensorsGone = "Last sensor removed. Timed recording stopped: {0} rows recorded",

    // Closing the window where the desktop has no tray.
    .exitQuestion = "Quit Quorvel?",
    .exitWarning =
        "Sensors will disconnect and the records will be lost. Export a CSV first if you need "
        "the data.",
    .exitWarningRowsSaved =
        "Sensors will disconnect and a timed recording will stop. The recorded "
        "snapshots are saved and can be restored at the next start.",
    .exitConfirm = "Quit",

    // Record sheet, its confirmation dialog and table.
    .records = "Records",
    .recordsSummary = "{0} snapshots · saved automatically",
    .recordsSummaryUnsaved = "{0} snapshots · kept in this session only",
    .lessonNotSaved =
        "Snapshots cannot be saved automatically ({0}). They are kept in this "
        "session only; saving is tried again at the next lesson.",
    .restoreLessonTitle = "Restore the last recording?",
    .restoreLessonMessage =
        "When Quorvel last ended, {0} snapshots started {1} had not been "
        "exported.",
    .restoreLesson = "Restore",
    .discardLesson = "Discard",
    .earlierLessons = "Earlier lessons",
    .earlierLessonsKept = "The latest {0} lessons are kept, newest first",
    .noEarlierLessons = "No earlier lessons are stored yet",
    .earlierLessonsUnavailable = "Earlier lessons cannot be read ({0})",
    .earlierLessonRow = "{0} · {1} snapshots · {2}",
    .openLesson = "Open",
    .deleteLessonQuestion = "Delete this lesson?",
    .deleteLessonWarning = "The {1} snapshots started {0} will be deleted for good.",
    .deleteLesson = "Delete",
    .recordsEmptySummary = "Each record saves all connected readings as one row.",
    .exportCsv = "Export CSV",
    .clearAllRecordsQuestion = "Clear all records?",
    .noRecordsToExport = "No records to export",
    .savedTo = "Saved to {0}",
    .exportFailed = "Export failed: {0}",
    .clearRecordsWarning = "This cannot be undone. Export a CSV first if you need the data.",
    .cancel = "Cancel",
    .clearRecords = "Clear",
    .noRecordsYet = "No records yet",
    .noRecordsHint = "Return to the dashboard and tap Record once.",
    .timeHeader = "Time",
    .csvFilePrefix = "teaching-records",
    .pageRows = "{0}–{1} of {2}",
    .previousPage = "Previous page",
    .nextPage = "Next page",

    // Record sheet's chart.
    .recordsTableView = "Table",
    .recordsChartView = "Chart",
    .chartOverTime = "Over time",
    .chartXy = "XY plot",
    .chartXAxis = "X axis",
    .chartYAxis = "Y axis",
    .recordsChart = "Records chart",
    .savePng = "Save PNG",
    .chartFilePrefix = "teaching-records-chart",
    .leastSquaresFit = "Least-squares fit",
    .fitSlope = "Slope {0}",
    .fitIntercept = "Intercept {0}",
    .fitPoints = {"{0} point", "{0} points"},
    .fitNeedsTwoPoints = "A line needs at least two points",
    .fitNeedsDifferentX = "Every point has the same X, so no line fits",
    .pictureNotMade = "The picture could not be made",
    .fitNeedsNonZeroX = "Every point has X = 0, so no line through the origin fits",
    .fitFreeLine = "With intercept y = kx + b",
    .fitThroughOrigin = "Through origin y = kx",
    .fitLineChoice = "Fitted line",
    .residuals = "Residuals",
    .chartRow = "Row {0}",
    .enlargeChart = "Enlarge chart",
    .shrinkChart = "Restore chart",
    .exportPdf = "Export PDF",
    .labSheetFilePrefix = "lab-sheet",
    .labSheetDialogTitle = "Export lab sheet",
    .labSheetTitleField = "Title",
    .labSheetSave = "Export",
    .labSheetDefaultTitle = "Lab sheet",
    .labSheetDate = "Date: {0}",
    .labSheetSensors = "Sensors: {0}",
    .labSheetFit = "Fit",
    .labSheetRows = "Recorded rows",
    .labSheetNotes = "Notes",
    .labSheetPage = "Page {0} of {1}",
    .labSheetNotMade = "The PDF could not be made",
    .classView = "Class view",
    .classViewHint =
        "Students open the address or scan the code on the same network and follow "
        "the readings and records live. They cannot change anything.",
    .classViewShare = "Share with the class",
    .classViewStop = "Stop sharing",
    .classViewNetwork = "Network",
    .classViewNoNetwork = "No network connection to share on",
    .classViewNotStarted = "Sharing could not start: {0}",
    .classViewViewers = {"{0} viewer connected", "{0} viewers connected"},
    .classViewQrCode = "QR code of the class view's address",
    .classViewPageTitle = "Quorvel class view",
    .classViewLiveHeading = "Live readings",
    .classViewRecordsHeading = "Records",
    .classViewNoSensors = "No sensor is connected yet",
    .classViewNoRows = "No rows recorded yet",
    .classViewOffline = "Connection to the teacher's computer lost; trying again",
};

}  // namespace quorvel
