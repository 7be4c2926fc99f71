#pragma once

#include <cstddef>
#include <string_view>

#include "l10n/count_pattern.h"
#include "l10n/text_pattern.h"

namespace quorvel {

// Texts that read the same whatever the interface language.
inline constexpr std::string_view appTitle = "Quorvel";
// The language choices name themselves, so each stays readable to those who need it.
inline constexpr std::string_view languageChinese = "中文";
inline constexpr std::string_view languageEnglish = "English";
inline constexpr std::string_view resizeCardTooltip = "拖动调整卡片大小";

// The application's own texts in one interface language: one constant per language, written with
// designated initialisers, so that a text missing from one fails the build. Screens never write a
// user-visible text themselves; they ask the active catalogue.
//
// Texts built around a value take the value ready to show: numbers of a reading are formatted
// by the caller with the channel's decimals, error texts are the failure's own message.
struct AppTexts {
    // "en" or "zh".
    std::string_view languageCode;

    // Shared by several screens.
    std::string_view closeTooltip;
    std::string_view addSensor;
    std::string_view resetLayout;
    std::string_view displayMode;

    // Device class names.
    std::string_view deviceClassDcVoltmeter;
    std::string_view deviceClassDcAmmeter;
    std::string_view deviceClassAcVoltmeter;
    std::string_view deviceClassAcAmmeter;
    std::string_view deviceClassResistanceMeter;
    std::string_view deviceClassPowerMeter;
    std::string_view deviceClassEnergyMeter;
    std::string_view deviceClassThermometer;
    std::string_view deviceClassFrequencyMeter;
    std::string_view deviceClassForceSensor;
    std::string_view deviceClassWeightScale;
    std::string_view deviceClassPressureSensor;
    std::string_view deviceClassHumiditySensor;
    std::string_view deviceClassLightMeter;
    std::string_view deviceClassPhMeter;
    std::string_view deviceClassMultimeter;
    std::string_view deviceClassStrainGauge;
    // Generic devices and classes the bench does not know.
    std::string_view deviceClassGeneric;

    // Channel kind names.
    std::string_view channelKindVoltage;
    std::string_view channelKindCurrent;
    std::string_view channelKindResistance;
    std::string_view channelKindPower;
    std::string_view channelKindTemperature;
    std::string_view channelKindFrequency;
    std::string_view channelKindDutyCycle;
    std::string_view channelKindEnergy;
    std::string_view channelKindForce;
    std::string_view channelKindWeight;
    std::string_view channelKindPressure;
    std::string_view channelKindHumidity;
    std::string_view channelKindIlluminance;
    std::string_view channelKindPh;
    std::string_view channelKindStrain;
    std::string_view channelKindCustom;

    // Conditions named by the status bits of a reading.
    std::string_view measurementHardwareFault;
    std::string_view measurementOverRange;
    std::string_view measurementOverload;
    std::string_view measurementUnderRange;
    std::string_view measurementReversedPolarity;
    std::string_view measurementCalibrating;
    std::string_view measurementUnstable;

    // Summary states of a sensor.
    std::string_view sensorStatusNeedsAttention;
    std::string_view sensorStatusStreaming;
    std::string_view sensorStatusConnected;
    std::string_view sensorStatusDisconnected;

    // Accent colour names, in the order of the accent options.
    std::string_view accentOrange;
    std::string_view accentLightBlue;
    std::string_view accentSkyBlue;
    std::string_view accentTeal;
    std::string_view accentGreen;
    std::string_view accentLemon;
    std::string_view accentAmber;
    std::string_view accentRose;
    std::string_view accentPink;
    std::string_view accentPurple;
    std::string_view accentIndigo;
    std::string_view accentGraphite;

    // Dashboard rail.
    std::string_view railGuideTooltip;
    std::string_view railAppearanceTooltip;
    std::string_view enterFullscreenTooltip;
    std::string_view exitFullscreenTooltip;
    // Names the language the button switches to.
    std::string_view switchLanguageTooltip;
    // The disabled add button at the sensor limit.
    TextPattern<std::size_t> sensorLimitTooltip;
    // The cues at an edge of the sensor list that is cut off; they scroll it towards that edge.
    std::string_view railScrollUp;
    std::string_view railScrollDown;

    // Settings sheet.
    std::string_view appearanceTitle;
    std::string_view themeModeSystem;
    std::string_view themeModeLight;
    std::string_view themeModeDark;
    std::string_view language;
    std::string_view accentColor;
    std::string_view cardLayout;
    std::string_view cardLayoutHint;
    std::string_view settingsSavedHint;

    // Quick guide.
    std::string_view guideTitle;
    std::string_view guideLead;
    std::string_view guidePowerOnTitle;
    std::string_view guidePowerOnText;
    std::string_view guideAddDeviceTitle;
    std::string_view guideAddDeviceText;
    std::string_view guideReadRecordTitle;
    std::string_view guideReadRecordText;
    std::string_view guideTipsTitle;
    std::string_view guideTipDisplayModes;
    std::string_view guideTipSensorLimit;
    std::string_view guideTipWired;
    std::string_view guideTroubleTitle;
    std::string_view guideTroubleText;
    std::string_view guideGetStarted;

    // Empty dashboard.
    std::string_view emptyDashboardTitle;
    std::string_view emptyDashboardHint;

    // Sensor card: range line, actions menu and their outcomes.
    // min and max are formatted with the channel's decimals; unit is its symbol.
    TextPattern<std::string_view, std::string_view, std::string_view> rangeLine;
    std::string_view moreActionsTooltip;
    std::string_view actionPauseStreaming;
    std::string_view actionResumeStreaming;
    std::string_view actionZero;
    std::string_view actionIdentify;
    std::string_view actionResetMinMax;
    std::string_view actionRemove;
    std::string_view zeroCommandSent;
    std::string_view sensorBlinking;
    std::string_view streamingPaused;
    std::string_view streamingResumed;
    std::string_view minMaxReset;
    TextPattern<std::string_view> operationFailed;

    // Card display modes and the reading's status line.
    std::string_view displayModeDigital;
    std::string_view displayModeAnalog;
    std::string_view displayModeHybrid;
    std::string_view displayModeTrend;
    std::string_view readingAbnormal;
    std::string_view readingConnecting;
    std::string_view readingWaitingForData;

    // The trend body: the last minute's figures and the time axis, whose ticks are seconds before
    // the latest reading (a negative number).
    std::string_view trendMinimum;
    std::string_view trendMaximum;
    std::string_view trendMean;
    TextPattern<std::string_view> trendSecondsTick;

    // Detail panel rows (also the names of the device information fields).
    std::string_view detailModel;
    std::string_view detailSerial;
    std::string_view detailFirmware;
    std::string_view detailBattery;
    std::string_view detailSignal;
    std::string_view detailRange;
    std::string_view detailResolution;
    std::string_view detailUpdateRate;
    std::string_view detailLastUpdate;

    // Add-sensor menu.
    std::string_view addChoiceBluetooth;
    std::string_view addChoiceWired;
    std::string_view addChoiceVirtual;

    // Bluetooth sheet.
    std::string_view bluetoothSheetTitle;
    std::string_view scanningNearbyDevices;
    std::string_view nearbyDevices;
    std::string_view scanAgain;
    std::string_view searching;
    std::string_view noDevicesFound;
    std::string_view connectButton;
    TextPattern<std::string_view> scanFailed;
    TextPattern<std::string_view> connectedTo;
    TextPattern<std::string_view> connectionFailed;

    // Wired sheet.
    std::string_view wiredSheetTitle;
    std::string_view serialPorts;
    std::string_view refreshPorts;
    std::string_view noSerialPorts;
    TextPattern<std::size_t> baudRate;

    // Virtual sensor sheet.
    std::string_view virtualSensorsTitle;
    TextPattern<std::size_t> virtualSensorsAdded;
    std::string_view virtualVoltmeterTitle;
    std::string_view virtualVoltmeterDetail;
    std::string_view virtualAmmeterTitle;
    std::string_view virtualAmmeterDetail;
    // count is the number of connected sensors.
    TextPattern<std::size_t> sensorLimitReached;
    // title is the row's own title in this language.
    TextPattern<std::string_view> addVirtualSensorTooltip;
    std::string_view cannotAddMore;
    TextPattern<std::string_view> addSensorFailed;

    // Record dock.
    std::string_view recordDockTitle;
    std::string_view recordDockHint;
    TextPattern<std::size_t> snapshotsRecorded;
    // The records button where there is room for the count.
    TextPattern<std::size_t> recordsWithCount;
    std::string_view recordOnce;
    // Confirms a recorded row; count is the number of rows now held.
    TextPattern<std::size_t> recordedReadings;
    std::string_view noReadingsToRecord;
    // Nothing was recorded because the recorder holds its maximum of `limit` rows.
    TextPattern<std::size_t> recorderFull;

    // Timed recording: its control in the dock, its dialog and its messages. `seconds` is an
    // interval written as a number ("0.5", "2").
    std::string_view timedRecording;
    std::string_view timedRecordingHint;
    std::string_view recordInterval;
    TextPattern<std::string_view> intervalSeconds;
    std::string_view recordRowLimit;
    std::string_view noRowLimit;
    TextPattern<std::size_t> rowCount;
    std::string_view startTimedRecording;
    // A run going: its interval and the rows it has recorded, of `limit` when it has one.
    TextPattern<std::string_view, std::size_t> timedRecordingStatus;
    TextPattern<std::string_view, std::size_t, std::size_t> timedRecordingStatusWithLimit;
    std::string_view stopTimedRecording;
    TextPattern<std::size_t> timedRecordingStopped;
    TextPattern<std::size_t> timedRecordingFinished;
    // The run ended because the recorder holds its maximum of `limit` rows.
    TextPattern<std::size_t> timedRecordingFull;
    // The run ended with the removal of the last sensor, after `rows` rows.
    TextPattern<std::size_t> timedRecordingSensorsGone;

    // Closing the window ends the program where the desktop has no tray; it asks first when
    // sensors or records would be lost.
    std::string_view exitQuestion;
    std::string_view exitWarning;
    // While every recorded row is stored.
    std::string_view exitWarningRowsSaved;
    std::string_view exitConfirm;

    // Record sheet, its confirmation dialog and table.
    std::string_view records;
    TextPattern<std::size_t> recordsSummary;
    // While the rows are not being saved (no store, or it failed during this lesson).
    TextPattern<std::size_t> recordsSummaryUnsaved;
    TextPattern<std::string_view> lessonNotSaved;
    std::string_view restoreLessonTitle;
    TextPattern<std::size_t, std::string_view> restoreLessonMessage;
    std::string_view restoreLesson;
    std::string_view discardLesson;
    // The earlier lessons: a list opened from the record sheet.
    std::string_view earlierLessons;
    TextPattern<std::size_t> earlierLessonsKept;
    std::string_view noEarlierLessons;
    TextPattern<std::string_view> earlierLessonsUnavailable;
    TextPattern<std::string_view, std::size_t, std::string_view> earlierLessonRow;
    std::string_view openLesson;
    std::string_view deleteLessonQuestion;
    TextPattern<std::string_view, std::size_t> deleteLessonWarning;
    std::string_view deleteLesson;
    std::string_view recordsEmptySummary;
    std::string_view exportCsv;
    std::string_view clearAllRecordsQuestion;
    std::string_view noRecordsToExport;
    TextPattern<std::string_view> savedTo;
    TextPattern<std::string_view> exportFailed;
    std::string_view clearRecordsWarning;
    std::string_view cancel;
    std::string_view clearRecords;
    std::string_view noRecordsYet;
    std::string_view noRecordsHint;
    std::string_view timeHeader;
    // Start of the exported file's name.
    std::string_view csvFilePrefix;
    // The table's pages: which rows are shown (first and last counted from 1) of how many.
    TextPattern<std::size_t, std::size_t, std::size_t> pageRows;
    std::string_view previousPage;
    std::string_view nextPage;

    // Record sheet's chart.
    // The record sheet's two views of the rows.
    std::string_view recordsTableView;
    std::string_view recordsChartView;
    // The chart's kinds: every column against time, or one column against another.
    std::string_view chartOverTime;
    std::string_view chartXy;
    // The choosers of the XY plot's columns.
    std::string_view chartXAxis;
    std::string_view chartYAxis;
    // The chart's own name, for screen readers.
    std::string_view recordsChart;
    std::string_view savePng;
    // Start of the saved chart's file name.
    std::string_view chartFilePrefix;
    std::string_view leastSquaresFit;
    // The fit's figures, each with its unit.
    TextPattern<std::string_view> fitSlope;
    TextPattern<std::string_view> fitIntercept;
    CountPattern fitPoints;
    // Why no line is fitted.
    std::string_view fitNeedsTwoPoints;
    std::string_view fitNeedsDifferentX;
    // The chart's picture could not be encoded, so nothing was saved.
    std::string_view pictureNotMade;
    // Through the origin no line fits points whose x are all 0.
    std::string_view fitNeedsNonZeroX;
    // The XY plot's choice of line: free, or through the origin; the choice's name.
    std::string_view fitFreeLine;
    std::string_view fitThroughOrigin;
    std::string_view fitLineChoice;
    // The strip of residuals under the XY plot, and its name for screen readers.
    std::string_view residuals;
    // A point read off the chart: its row, then its time and values.
    TextPattern<std::size_t> chartRow;
    // The control that shows the chart over the whole window, and the one that brings it back.
    std::string_view enlargeChart;
    std::string_view shrinkChart;

    // The lab sheet: a printable PDF of the rows.
    std::string_view exportPdf;
    // Start of the lab sheet's file name.
    std::string_view labSheetFilePrefix;
    // The dialog that asks for the sheet's title before saving, its field and its button.
    std::string_view labSheetDialogTitle;
    std::string_view labSheetTitleField;
    std::string_view labSheetSave;
    // The title a new sheet proposes.
    std::string_view labSheetDefaultTitle;
    TextPattern<std::string_view> labSheetDate;
    TextPattern<std::string_view> labSheetSensors;
    std::string_view labSheetFit;
    std::string_view labSheetRows;
    std::string_view labSheetNotes;
    TextPattern<std::size_t, std::size_t> labSheetPage;
    // The PDF could not be made, so nothing was saved.
    std::string_view labSheetNotMade;

    // Class view: the teacher's control and the page students open.
    std::string_view classView;
    std::string_view classViewHint;
    std::string_view classViewShare;
    std::string_view classViewStop;
    std::string_view classViewNetwork;
    std::string_view classViewNoNetwork;
    TextPattern<std::string_view> classViewNotStarted;
    CountPattern classViewViewers;
    std::string_view classViewQrCode;
    std::string_view classViewPageTitle;
    std::string_view classViewLiveHeading;
    std::string_view classViewRecordsHeading;
    std::string_view classViewNoSensors;
    std::string_view classViewNoRows;
    std::string_view classViewOffline;
};

extern const AppTexts englishTexts;
extern const AppTexts chineseTexts;

// True for the language codes that have a catalogue: "en" and "zh".
[[nodiscard]] bool isSupportedLanguage(std::string_view languageCode) noexcept;

// The catalogue of a language code ("en" or "zh"; regions and scripts are resolved by the caller).
// Throws std::invalid_argument naming the code for any other.
[[nodiscard]] const AppTexts& lookupAppLocalizations(std::string_view languageCode);

}  // namespace quorvel
