/*
 * Declares the English wording of the user interface as one class that fills in the
 * AppLocalizations interface. A caller holding a reference to that interface asks for a text by
 * method, and virtual dispatch picks the language, so screens need no language checks of their
 * own. Fixed labels take no arguments, while messages with changing parts receive them as
 * parameters, because word order differs between languages and belongs to the translation. The
 * class declares no data members and its methods are const, so they can be called in whatever
 * order a screen needs.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "l10n/app_localizations.h"

namespace quorvel {

// The English texts.
class AppLocalizationsEn final : public AppLocalizations {
public:
    // Unlike the texts below, this returns a view and not an owning string. The characters behind
    // it must outlive the call, which a string literal does and a local std::string would not.
    std::string_view languageCode() const override;

    // Shared by several screens.
    std::string closeTooltip() const override;
    std::string addSensor() const override;
    std::string resetLayout() const override;
    std::string displayMode() const override;
    // A complete sentence for the user, not a label to be joined with other text. Keeping whole
    // sentences in one method leaves each translation free to choose its own grammar.
    std::string wiredSensorsUnavailable() const override;

    // Device class names.
    std::string deviceClassDcVoltmeter() const override;
    std::string deviceClassDcAmmeter() const override;
    std::string deviceClassAcVoltmeter() const override;
    std::string deviceClassAcAmmeter() const override;
    std::string deviceClassResistanceMeter() const override;
    std::string deviceClassPowerMeter() const override;
    std::string deviceClassEnergyMeter() const override;
    std::string deviceClassThermometer() const override;
    std::string deviceClassFrequencyMeter() const override;
    std::string deviceClassForceSensor() const override;
    std::string deviceClassWeightScale() const override;
    std::string deviceClassPressureSensor() const override;
    std::string deviceClassHumiditySensor() const override;
    std::string deviceClassLightMeter() const override;
    std::string deviceClassPhMeter() const override;
    std::string deviceClassMultimeter() const override;
    std::string deviceClassStrainGauge() const override;
    std::string deviceClassGeneric() const override;

    // Channel kind names.
    std::string channelKindVoltage() const override;
    std::string channelKindCurrent() const override;
    std::string channelKindResistance() const override;
    std::string channelKindPower() const override;
    std::string channelKindTemperature() const override;
    std::string channelKindFrequency() const override;
    // A channel kind names the measured quantity and a device class names the instrument, so the
    // two groups do not map one to one. Duty cycle has a channel name but no device class, and the
    // multimeter is a device class without a channel kind.
    std::string channelKindDutyCycle() const override;
    std::string channelKindEnergy() const override;
    std::string channelKindForce() const override;
    std::string channelKindWeight() const override;
    std::string channelKindPressure() const override;
    std::string channelKindHumidity() const override;
    std::string channelKindIlluminance() const override;
    std::string channelKindPh() const override;
    std::string channelKindStrain() const override;
    std::string channelKindCustom() const override;

    // Conditions named by the status bits of a reading.
    std::string measurementHardwareFault() const override;
    std::string measurementOverRange() const override;
    std::string measurementOverload() const override;
    std::string measurementUnderRange() const override;
    std::string measurementReversedPolarity() const override;
    std::string measurementCalibrating() const override;
    std::string measurementUnstable() const override;

    // Summary states of a sensor.
    std::string sensorStatusNeedsAttention() const override;
    std::string sensorStatusStreaming() const override;
    std::string sensorStatusConnected() const override;
    std::string sensorStatusDisconnected() const override;

    // Accent colour names, in the order of the accent options.
    std::string accentOrange() const override;
    std::string accentLightBlue() const override;
    std::string accentSkyBlue() const override;
    std::string accentTeal() const override;
    std::string accentGreen() const override;
    std::string accentLemon() const override;
    std::string accentAmber() const override;
    std::string accentRose() const override;
    std::string accentPink() const override;
    std::string accentPurple() const override;
    std::string accentIndigo() const override;
    std::string accentGraphite() const override;

    // Dashboard rail.
    std::string railGuideTooltip() const override;
    std::string railAppearanceTooltip() const override;
    std::string enterFullscreenTooltip() const override;
    std::string exitFullscreenTooltip() const override;
    std::string switchLanguageTooltip() const override;
    // The limit is passed in as a number, so the tooltip follows the caller's value and no maximum
    // has to be repeated in the declaration.
    std::string sensorLimitTooltip(std::size_t limit) const override;

    // Settings sheet.
    std::string appearanceTitle() const override;
    std::string themeModeSystem() const override;
    std::string themeModeLight() const override;
    std::string themeModeDark() const override;
    std::string language() const override;
    std::string accentColor() const override;
    std::string cardLayout() const override;
    std::string cardLayoutHint() const override;
    std::string settingsSavedHint() const override;

    // Quick guide.
    std::string guideTitle() const override;
    std::string guideLead() const override;
    std::string guidePowerOnTitle() const override;
    std::string guidePowerOnText() const override;
    std::string guideAddDeviceTitle() const override;
    std::string guideAddDeviceText() const override;
    std::string guideReadRecordTitle() const override;
    std::string guideReadRecordText() const override;
    std::string guideTipsTitle() const override;
    std::string guideTipDisplayModes() const override;
    // Takes no argument, unlike sensorLimitTooltip. A maximum mentioned in this tip is therefore
    // part of the wording and has to be updated by hand when the limit changes.
    std::string guideTipSensorLimit() const override;
    std::string guideTipWeb() const override;
    std::string guideTroubleTitle() const override;
    std::string guideTroubleText() const override;
    std::string guideGetStarted() const override;

    // Empty dashboard.
    std::string emptyDashboardTitle() const override;
    std::string emptyDashboardHint() const override;

    // Sensor card: range line, actions menu and their outcomes.
    std::string rangeLine(std::string_view min, std::string_view max,
                          std::string_view unit) const override;
    std::string moreActionsTooltip() const override;
    std::string actionPauseStreaming() const override;
    std::string actionResumeStreaming() const override;
    std::string actionZero() const override;
    std::string actionIdentify() const override;
    std::string actionRemove() const override;
    std::string zeroCommandSent() const override;
    std::string sensorBlinking() const override;
    std::string streamingPaused() const override;
    std::string streamingResumed() const override;
    // The error text is only viewed, so it must stay alive during the call. The returned string
    // owns its characters, and the caller may drop the error afterwards.
    std::string operationFailed(std::string_view error) const override;

    // Card display modes and the reading's status line.
    std::string displayModeDigital() const override;
    std::string displayModeAnalog() const override;
    std::string displayModeHybrid() const override;
    std::string readingAbnormal() const override;
    std::string readingConnecting() const override;
    std::string readingWaitingForData() const override;

    // Detail panel rows (also the names of the device information fields).
    std::string detailModel() const override;
    // These names serve two places, the panel rows and the device information fields, so a new
    // wording has to read well in both.
    std::string detailSerial() const override;
    std::string detailFirmware() const override;
    std::string detailBattery() const override;
    std::string detailSignal() const override;
    std::string detailRange() const override;
    std::string detailResolution() const override;
    std::string detailUpdateRate() const override;
    std::string detailLastUpdate() const override;

    // Add-sensor menu.
    std::string addChoiceBluetooth() const override;
    std::string addChoiceWired() const override;
    std::string addChoiceVirtual() const override;

    // Bluetooth sheet.
    std::string bluetoothSheetTitle() const override;
    std::string scanningNearbyDevices() const override;
    std::string nearbyDevices() const override;
    std::string scanAgain() const override;
    std::string searching() const override;
    std::string noDevicesFound() const override;
    std::string connectButton() const override;
    std::string scanFailed(std::string_view error) const override;
    std::string connectedTo(std::string_view name) const override;
    std::string connectionFailed(std::string_view error) const override;

    // Virtual sensor sheet.
    std::string virtualSensorsTitle() const override;
    // Counts arrive as unsigned integers and not as finished text, which lets a translation choose
    // between singular and plural forms. Zero is a possible value and needs a readable sentence
    // too.
    std::string virtualSensorsAdded(std::size_t count) const override;
    std::string virtualVoltmeterTitle() const override;
    std::string virtualVoltmeterDetail() const override;
    std::string virtualAmmeterTitle() const override;
    std::string virtualAmmeterDetail() const override;
    std::string sensorLimitReached(std::size_t count) const override;
    // The title becomes part of a larger phrase, so it should come from the same language object,
    // for example from virtualVoltmeterTitle. Mixing objects would mix languages within one
    // tooltip.
    std::string addVirtualSensorTooltip(std::string_view title) const override;
    std::string cannotAddMore() const override;
    std::string addSensorFailed(std::string_view error) const override;

    // Record dock.
    std::string recordDockTitle() const override;
    std::string recordDockHint() const override;
    std::string snapshotsRecorded(std::size_t count) const override;
    std::string recordsWithCount(std::size_t count) const override;
    std::string recordOnce() const override;
    // Takes the same argument as snapshotsRecorded, and the Chinese class gives both the same
    // sentence. They remain separate methods so that a language can word the two places
    // differently.
    std::string recordedReadings(std::size_t count) const override;
    std::string noReadingsToRecord() const override;
    std::string recorderFull(std::size_t limit) const override;

    // Timed recording.
    std::string timedRecording() const override;
    std::string timedRecordingHint() const override;
    std::string recordInterval() const override;
    // Seconds come as text, already formatted by the caller, so a fractional interval such as 0.5
    // keeps the digits the caller chose. The same holds for the seconds in timedRecordingStatus.
    std::string intervalSeconds(std::string_view seconds) const override;
    std::string recordRowLimit() const override;
    std::string noRowLimit() const override;
    std::string rowCount(std::size_t rows) const override;
    std::string startTimedRecording() const override;
    // The Chinese version reads a limit of 0 as no limit and then leaves the total out. Callers
    // pass the same values in either language, so 0 has to keep that meaning here. Rows and limit
    // share a type, and swapping them would compile without an error.
    std::string timedRecordingStatus(std::string_view seconds, std::size_t rows,
                                     std::size_t limit) const override;
    std::string stopTimedRecording() const override;
    std::string timedRecordingStopped(std::size_t rows) const override;
    std::string timedRecordingFinished(std::size_t rows) const override;
    // Receives the recorder's capacity, whereas timedRecordingStopped and timedRecordingFinished
    // receive the number of rows written. Both are plain sizes, so the compiler cannot tell one
    // from the other.
    std::string timedRecordingFull(std::size_t limit) const override;

    // Record sheet, its confirmation dialog and table.
    std::string records() const override;
    std::string recordsSummary(std::size_t count) const override;
    std::string recordsEmptySummary() const override;
    std::string exportCsv() const override;
    std::string clearAllRecordsQuestion() const override;
    std::string noRecordsToExport() const override;
    std::string savedTo(std::string_view path) const override;
    std::string exportFailed(std::string_view error) const override;
    std::string clearRecordsWarning() const override;
    std::string cancel() const override;
    std::string clearRecords() const override;
    std::string noRecordsYet() const override;
    std::string noRecordsHint() const override;
    std::string timeHeader() const override;
    std::string csvFilePrefix() const override;
    // The three numbers have the same type, so only their order tells them apart: first row shown,
    // last row shown, then the total.
    std::string pageRows(std::size_t first, std::size_t last, std::size_t count) const override;
    std::string previousPage() const override;
    std::string nextPage() const override;

    // Record sheet's chart.
    std::string recordsTableView() const override;
    std::string recordsChartView() const override;
    std::string chartOverTime() const override;
    std::string chartXy() const override;
    std::string chartXAxis() const override;
    std::string chartYAxis() const override;
    std::string recordsChart() const override;
    std::string savePng() const override;
    std::string chartFilePrefix() const override;
    std::string leastSquaresFit() const override;
    // The slope is passed as finished text, which leaves rounding, sign and unit to the caller and
    // keeps number formatting out of the translations. The intercept below is handled alike.
    std::string fitSlope(std::string_view slope) const override;
    std::string fitIntercept(std::string_view intercept) const override;
    std::string fitPoints(std::size_t count) const override;
    // A straight line has two unknowns, slope and intercept, so a single point leaves infinitely
    // many candidates. This message covers too few points, and fitNeedsDifferentX covers enough
    // points at one X.
    std::string fitNeedsTwoPoints() const override;
    std::string fitNeedsDifferentX() const override;
    std::string pictureNotMade() const override;
};

}  // namespace quorvel
