#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// The application's own texts in one interface language. Screens never write a user-visible
// text themselves; they ask the active catalogue. The catalogues hold no state, so one shared
// instance per language serves the whole process (lookupAppLocalizations).
//
// Texts built around a value take the value ready to show: numbers of a reading are formatted
// by the caller with the channel's decimals, error texts are the failure's own message.
class AppLocalizations {
public:
    AppLocalizations() = default;
    AppLocalizations(const AppLocalizations&) = delete;
    AppLocalizations& operator=(const AppLocalizations&) = delete;
    virtual ~AppLocalizations() = default;

    // "en" or "zh".
    [[nodiscard]] virtual std::string_view languageCode() const = 0;

    // Texts that read the same whatever the interface language.
    [[nodiscard]] std::string appTitle() const { return "Quorvel"; }
    // The language choices name themselves, so each stays readable to those who need it.
    [[nodiscard]] std::string languageChinese() const { return "中文"; }
    [[nodiscard]] std::string languageEnglish() const { return "English"; }
    [[nodiscard]] std::string resizeCardTooltip() const { return "拖动调整卡片大小"; }

    // Shared by several screens.
    [[nodiscard]] virtual std::string closeTooltip() const = 0;
    [[nodiscard]] virtual std::string addSensor() const = 0;
    [[nodiscard]] virtual std::string resetLayout() const = 0;
    [[nodiscard]] virtual std::string displayMode() const = 0;
    [[nodiscard]] virtual std::string wiredSensorsUnavailable() const = 0;

    // Device class names.
    [[nodiscard]] virtual std::string deviceClassDcVoltmeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassDcAmmeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassAcVoltmeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassAcAmmeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassResistanceMeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassPowerMeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassEnergyMeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassThermometer() const = 0;
    [[nodiscard]] virtual std::string deviceClassFrequencyMeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassForceSensor() const = 0;
    [[nodiscard]] virtual std::string deviceClassWeightScale() const = 0;
    [[nodiscard]] virtual std::string deviceClassPressureSensor() const = 0;
    [[nodiscard]] virtual std::string deviceClassHumiditySensor() const = 0;
    [[nodiscard]] virtual std::string deviceClassLightMeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassPhMeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassMultimeter() const = 0;
    [[nodiscard]] virtual std::string deviceClassStrainGauge() const = 0;
    // Generic devices and classes the bench does not know.
    [[nodiscard]] virtual std::string deviceClassGeneric() const = 0;

    // Channel kind names.
    [[nodiscard]] virtual std::string channelKindVoltage() const = 0;
    [[nodiscard]] virtual std::string channelKindCurrent() const = 0;
    [[nodiscard]] virtual std::string channelKindResistance() const = 0;
    [[nodiscard]] virtual std::string channelKindPower() const = 0;
    [[nodiscard]] virtual std::string channelKindTemperature() const = 0;
    [[nodiscard]] virtual std::string channelKindFrequency() const = 0;
    [[nodiscard]] virtual std::string channelKindDutyCycle() const = 0;
    [[nodiscard]] virtual std::string channelKindEnergy() const = 0;
    [[nodiscard]] virtual std::string channelKindForce() const = 0;
    [[nodiscard]] virtual std::string channelKindWeight() const = 0;
    [[nodiscard]] virtual std::string channelKindPressure() const = 0;
    [[nodiscard]] virtual std::string channelKindHumidity() const = 0;
    [[nodiscard]] virtual std::string channelKindIlluminance() const = 0;
    [[nodiscard]] virtual std::string channelKindPh() const = 0;
    [[nodiscard]] virtual std::string channelKindStrain() const = 0;
    [[nodiscard]] virtual std::string channelKindCustom() const = 0;

    // Conditions named by the status bits of a reading.
    [[nodiscard]] virtual std::string measurementHardwareFault() const = 0;
    [[nodiscard]] virtual std::string measurementOverRange() const = 0;
    [[nodiscard]] virtual std::string measurementOverload() const = 0;
    [[nodiscard]] virtual std::string measurementUnderRange() const = 0;
    [[nodiscard]] virtual std::string measurementReversedPolarity() const = 0;
    [[nodiscard]] virtual std::string measurementCalibrating() const = 0;
    [[nodiscard]] virtual std::string measurementUnstable() const = 0;

    // Summary states of a sensor.
    [[nodiscard]] virtual std::string sensorStatusNeedsAttention() const = 0;
    [[nodiscard]] virtual std::string sensorStatusStreaming() const = 0;
    [[nodiscard]] virtual std::string sensorStatusConnected() const = 0;
    [[nodiscard]] virtual std::string sensorStatusDisconnected() const = 0;

    // Accent colour names, in the order of the accent options.
    [[nodiscard]] virtual std::string accentOrange() const = 0;
    [[nodiscard]] virtual std::string accentLightBlue() const = 0;
    [[nodiscard]] virtual std::string accentSkyBlue() const = 0;
    [[nodiscard]] virtual std::string accentTeal() const = 0;
    [[nodiscard]] virtual std::string accentGreen() const = 0;
    [[nodiscard]] virtual std::string accentLemon() const = 0;
    [[nodiscard]] virtual std::string accentAmber() const = 0;
    [[nodiscard]] virtual std::string accentRose() const = 0;
    [[nodiscard]] virtual std::string accentPink() const = 0;
    [[nodiscard]] virtual std::string accentPurple() const = 0;
    [[nodiscard]] virtual std::string accentIndigo() const = 0;
    [[nodiscard]] virtual std::string accentGraphite() const = 0;

    // Dashboard rail.
    [[nodiscard]] virtual std::string railGuideTooltip() const = 0;
    [[nodiscard]] virtual std::string railAppearanceTooltip() const = 0;
    [[nodiscard]] virtual std::string enterFullscreenTooltip() const = 0;
    [[nodiscard]] virtual std::string exitFullscreenTooltip() const = 0;
    // Names the language the button switches to.
    [[nodiscard]] virtual std::string switchLanguageTooltip() const = 0;
    // The disabled add button at the sensor limit.
    [[nodiscard]] virtual std::string sensorLimitTooltip(std::size_t limit) const = 0;

    // Settings sheet.
    [[nodiscard]] virtual std::string appearanceTitle() const = 0;
    [[nodiscard]] virtual std::string themeModeSystem() const = 0;
    [[nodiscard]] virtual std::string themeModeLight() const = 0;
    [[nodiscard]] virtual std::string themeModeDark() const = 0;
    [[nodiscard]] virtual std::string language() const = 0;
    [[nodiscard]] virtual std::string accentColor() const = 0;
    [[nodiscard]] virtual std::string cardLayout() const = 0;
    [[nodiscard]] virtual std::string cardLayoutHint() const = 0;
    [[nodiscard]] virtual std::string settingsSavedHint() const = 0;

    // Quick guide.
    [[nodiscard]] virtual std::string guideTitle() const = 0;
    [[nodiscard]] virtual std::string guideLead() const = 0;
    [[nodiscard]] virtual std::string guidePowerOnTitle() const = 0;
    [[nodiscard]] virtual std::string guidePowerOnText() const = 0;
    [[nodiscard]] virtual std::string guideAddDeviceTitle() const = 0;
    [[nodiscard]] virtual std::string guideAddDeviceText() const = 0;
    [[nodiscard]] virtual std::string guideReadRecordTitle() const = 0;
    [[nodiscard]] virtual std::string guideReadRecordText() const = 0;
    [[nodiscard]] virtual std::string guideTipsTitle() const = 0;
    [[nodiscard]] virtual std::string guideTipDisplayModes() const = 0;
    [[nodiscard]] virtual std::string guideTipSensorLimit() const = 0;
    [[nodiscard]] virtual std::string guideTipWeb() const = 0;
    [[nodiscard]] virtual std::string guideTroubleTitle() const = 0;
    [[nodiscard]] virtual std::string guideTroubleText() const = 0;
    [[nodiscard]] virtual std::string guideGetStarted() const = 0;

    // Empty dashboard.
    [[nodiscard]] virtual std::string emptyDashboardTitle() const = 0;
    [[nodiscard]] virtual std::string emptyDashboardHint() const = 0;

    // Sensor card: range line, actions menu and their outcomes.
    // min and max are formatted with the channel's decimals; unit is its symbol.
    [[nodiscard]] virtual std::string rangeLine(std::string_view min, std::string_view max,
                                                std::string_view unit) const = 0;
    [[nodiscard]] virtual std::string moreActionsTooltip() const = 0;
    [[nodiscard]] virtual std::string actionPauseStreaming() const = 0;
    [[nodiscard]] virtual std::string actionResumeStreaming() const = 0;
    [[nodiscard]] virtual std::string actionZero() const = 0;
    [[nodiscard]] virtual std::string actionIdentify() const = 0;
    [[nodiscard]] virtual std::string actionRemove() const = 0;
    [[nodiscard]] virtual std::string zeroCommandSent() const = 0;
    [[nodiscard]] virtual std::string sensorBlinking() const = 0;
    [[nodiscard]] virtual std::string streamingPaused() const = 0;
    [[nodiscard]] virtual std::string streamingResumed() const = 0;
    [[nodiscard]] virtual std::string operationFailed(std::string_view error) const = 0;

    // Card display modes and the reading's status line.
    [[nodiscard]] virtual std::string displayModeDigital() const = 0;
    [[nodiscard]] virtual std::string displayModeAnalog() const = 0;
    [[nodiscard]] virtual std::string displayModeHybrid() const = 0;
    [[nodiscard]] virtual std::string readingAbnormal() const = 0;
    [[nodiscard]] virtual std::string readingConnecting() const = 0;
    [[nodiscard]] virtual std::string readingWaitingForData() const = 0;

    // Detail panel rows (also the names of the device information fields).
    [[nodiscard]] virtual std::string detailModel() const = 0;
    [[nodiscard]] virtual std::string detailSerial() const = 0;
    [[nodiscard]] virtual std::string detailFirmware() const = 0;
    [[nodiscard]] virtual std::string detailBattery() const = 0;
    [[nodiscard]] virtual std::string detailSignal() const = 0;
    [[nodiscard]] virtual std::string detailRange() const = 0;
    [[nodiscard]] virtual std::string detailResolution() const = 0;
    [[nodiscard]] virtual std::string detailUpdateRate() const = 0;
    [[nodiscard]] virtual std::string detailLastUpdate() const = 0;

    // Add-sensor menu.
    [[nodiscard]] virtual std::string addChoiceBluetooth() const = 0;
    [[nodiscard]] virtual std::string addChoiceWired() const = 0;
    [[nodiscard]] virtual std::string addChoiceVirtual() const = 0;

    // Bluetooth sheet.
    [[nodiscard]] virtual std::string bluetoothSheetTitle() const = 0;
    [[nodiscard]] virtual std::string scanningNearbyDevices() const = 0;
    [[nodiscard]] virtual std::string nearbyDevices() const = 0;
    [[nodiscard]] virtual std::string scanAgain() const = 0;
    [[nodiscard]] virtual std::string searching() const = 0;
    [[nodiscard]] virtual std::string noDevicesFound() const = 0;
    [[nodiscard]] virtual std::string connectButton() const = 0;
    [[nodiscard]] virtual std::string scanFailed(std::string_view error) const = 0;
    [[nodiscard]] virtual std::string connectedTo(std::string_view name) const = 0;
    [[nodiscard]] virtual std::string connectionFailed(std::string_view error) const = 0;

    // Virtual sensor sheet.
    [[nodiscard]] virtual std::string virtualSensorsTitle() const = 0;
    [[nodiscard]] virtual std::string virtualSensorsAdded(std::size_t count) const = 0;
    [[nodiscard]] virtual std::string virtualVoltmeterTitle() const = 0;
    [[nodiscard]] virtual std::string virtualVoltmeterDetail() const = 0;
    [[nodiscard]] virtual std::string virtualAmmeterTitle() const = 0;
    [[nodiscard]] virtual std::string virtualAmmeterDetail() const = 0;
    // count is the number of connected sensors.
    [[nodiscard]] virtual std::string sensorLimitReached(std::size_t count) const = 0;
    // title is the row's own title in this language.
    [[nodiscard]] virtual std::string addVirtualSensorTooltip(std::string_view title) const = 0;
    [[nodiscard]] virtual std::string cannotAddMore() const = 0;
    [[nodiscard]] virtual std::string addSensorFailed(std::string_view error) const = 0;

    // Record dock.
    [[nodiscard]] virtual std::string recordDockTitle() const = 0;
    [[nodiscard]] virtual std::string recordDockHint() const = 0;
    [[nodiscard]] virtual std::string snapshotsRecorded(std::size_t count) const = 0;
    // The records button where there is room for the count.
    [[nodiscard]] virtual std::string recordsWithCount(std::size_t count) const = 0;
    [[nodiscard]] virtual std::string recordOnce() const = 0;
    // Confirms a recorded row; count is the number of rows now held.
    [[nodiscard]] virtual std::string recordedReadings(std::size_t count) const = 0;
    [[nodiscard]] virtual std::string noReadingsToRecord() const = 0;
    // Nothing was recorded because the recorder holds its maximum of `limit` rows.
    [[nodiscard]] virtual std::string recorderFull(std::size_t limit) const = 0;

    // Timed recording: its control in the dock, its dialog and its messages. `seconds` is an
    // interval written as a number ("0.5", "2").
    [[nodiscard]] virtual std::string timedRecording() const = 0;
    [[nodiscard]] virtual std::string timedRecordingHint() const = 0;
    [[nodiscard]] virtual std::string recordInterval() const = 0;
    [[nodiscard]] virtual std::string intervalSeconds(std::string_view seconds) const = 0;
    [[nodiscard]] virtual std::string recordRowLimit() const = 0;
    [[nodiscard]] virtual std::string noRowLimit() const = 0;
    [[nodiscard]] virtual std::string rowCount(std::size_t rows) const = 0;
    [[nodiscard]] virtual std::string startTimedRecording() const = 0;
    // A run going: its interval and the rows it has recorded, of `limit` when it has one
    // (0: none).
    [[nodiscard]] virtual std::string timedRecordingStatus(std::string_view seconds,
                                                           std::size_t rows,
                                                           std::size_t limit) const = 0;
    [[nodiscard]] virtual std::string stopTimedRecording() const = 0;
    [[nodiscard]] virtual std::string timedRecordingStopped(std::size_t rows) const = 0;
    [[nodiscard]] virtual std::string timedRecordingFinished(std::size_t rows) const = 0;
    // The run ended because the recorder holds its maximum of `limit` rows.
    [[nodiscard]] virtual std::string timedRecordingFull(std::size_t limit) const = 0;

    // Record sheet, its confirmation dialog and table.
    [[nodiscard]] virtual std::string records() const = 0;
    [[nodiscard]] virtual std::string recordsSummary(std::size_t count) const = 0;
    [[nodiscard]] virtual std::string recordsEmptySummary() const = 0;
    [[nodiscard]] virtual std::string exportCsv() const = 0;
    [[nodiscard]] virtual std::string clearAllRecordsQuestion() const = 0;
    [[nodiscard]] virtual std::string noRecordsToExport() const = 0;
    [[nodiscard]] virtual std::string savedTo(std::string_view path) const = 0;
    [[nodiscard]] virtual std::string exportFailed(std::string_view error) const = 0;
    [[nodiscard]] virtual std::string clearRecordsWarning() const = 0;
    [[nodiscard]] virtual std::string cancel() const = 0;
    [[nodiscard]] virtual std::string clearRecords() const = 0;
    [[nodiscard]] virtual std::string noRecordsYet() const = 0;
    [[nodiscard]] virtual std::string noRecordsHint() const = 0;
    [[nodiscard]] virtual std::string timeHeader() const = 0;
    // Start of the exported file's name.
    [[nodiscard]] virtual std::string csvFilePrefix() const = 0;
    // The table's pages: which rows are shown (first and last counted from 1) of how many.
    [[nodiscard]] virtual std::string pageRows(std::size_t first, std::size_t last,
                                               std::size_t count) const = 0;
    [[nodiscard]] virtual std::string previousPage() const = 0;
    [[nodiscard]] virtual std::string nextPage() const = 0;

    // Record sheet's chart.
    // The record sheet's two views of the rows.
    [[nodiscard]] virtual std::string recordsTableView() const = 0;
    [[nodiscard]] virtual std::string recordsChartView() const = 0;
    // The chart's kinds: every column against time, or one column against another.
    [[nodiscard]] virtual std::string chartOverTime() const = 0;
    [[nodiscard]] virtual std::string chartXy() const = 0;
    // The choosers of the XY plot's columns.
    [[nodiscard]] virtual std::string chartXAxis() const = 0;
    [[nodiscard]] virtual std::string chartYAxis() const = 0;
    // The chart's own name, for screen readers.
    [[nodiscard]] virtual std::string recordsChart() const = 0;
    [[nodiscard]] virtual std::string savePng() const = 0;
    // Start of the saved chart's file name.
    [[nodiscard]] virtual std::string chartFilePrefix() const = 0;
    [[nodiscard]] virtual std::string leastSquaresFit() const = 0;
    // The fit's figures, each with its unit.
    [[nodiscard]] virtual std::string fitSlope(std::string_view slope) const = 0;
    [[nodiscard]] virtual std::string fitIntercept(std::string_view intercept) const = 0;
    [[nodiscard]] virtual std::string fitPoints(std::size_t count) const = 0;
    // Why no line is fitted.
    [[nodiscard]] virtual std::string fitNeedsTwoPoints() const = 0;
    [[nodiscard]] virtual std::string fitNeedsDifferentX() const = 0;
    // The chart's picture could not be encoded, so nothing was saved.
    [[nodiscard]] virtual std::string pictureNotMade() const = 0;
};

// True for the language codes that have a catalogue: "en" and "zh".
[[nodiscard]] bool isSupportedLanguage(std::string_view languageCode) noexcept;

// The catalogue of a language code ("en" or "zh"; regions and scripts are resolved by the caller).
// Throws std::invalid_argument naming the code for any other.
[[nodiscard]] const AppLocalizations& lookupAppLocalizations(std::string_view languageCode);

}  // namespace quorvel
