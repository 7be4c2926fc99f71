/*
 * Supplies the English wording of the user interface as one method per message. Fixed messages
 * come back as literals, while messages with a number, name, error or formatted value are put
 * together by joinText() from literal pieces and the arguments. The methods read no member state
 * and do not call one another, so they can be used in any order and the same arguments give the
 * same text. Apart from languageCode(), each returns a std::string that the caller owns. Counts
 * arrive as std::size_t and are formatted here; values whose decimals matter arrive as text
 * already formatted by the caller.
 */
#include "l10n/app_localizations_en.h"

#include <string>

#include "l10n/join_text.h"

namespace quorvel {

// The view refers to a string literal, which lives as long as the program, so callers may hold on
// to it without copying. Building the code in a local std::string and returning a view of it would
// leave the view dangling.
std::string_view AppLocalizationsEn::languageCode() const {
    return "en";
}

// Shared by several screens.

std::string AppLocalizationsEn::closeTooltip() const {
    return "Close";
}

// The guide quotes this label word for word in guideAddDeviceText(), so a new wording here has to
// be repeated there for readers to find the control.
std::string AppLocalizationsEn::addSensor() const {
    return "Add sensor";
}

std::string AppLocalizationsEn::resetLayout() const {
    return "Reset layout";
}

std::string AppLocalizationsEn::displayMode() const {
    return "Display mode";
}

// Wired sensors are also named as a choice by addChoiceWired() and guideAddDeviceText(). Look at
// all three together when support for them changes.
std::string AppLocalizationsEn::wiredSensorsUnavailable() const {
    return "Wired sensors are not available yet";
}

// Device class names.

std::string AppLocalizationsEn::deviceClassDcVoltmeter() const {
    return "Voltmeter";
}

std::string AppLocalizationsEn::deviceClassDcAmmeter() const {
    return "Ammeter";
}

std::string AppLocalizationsEn::deviceClassAcVoltmeter() const {
    return "AC voltmeter";
}

std::string AppLocalizationsEn::deviceClassAcAmmeter() const {
    return "AC ammeter";
}

std::string AppLocalizationsEn::deviceClassResistanceMeter() const {
    return "Resistance meter";
}

std::string AppLocalizationsEn::deviceClassPowerMeter() const {
    return "Power meter";
}

std::string AppLocalizationsEn::deviceClassEnergyMeter() const {
    return "Energy meter";
}

std::string AppLocalizationsEn::deviceClassThermometer() const {
    return "Thermometer";
}

std::string AppLocalizationsEn::deviceClassFrequencyMeter() const {
    return "Frequency meter";
}

std::string AppLocalizationsEn::deviceClassForceSensor() const {
    return "Force sensor";
}

// The displayed wording departs from the method name here, as it does for deviceClassPhMeter() and
// deviceClassGeneric(). Search for the text, not the name, when tracing a label seen on screen.
std::string AppLocalizationsEn::deviceClassWeightScale() const {
    return "Weighing sensor";
}

std::string AppLocalizationsEn::deviceClassPressureSensor() const {
    return "Pressure sensor";
}

std::string AppLocalizationsEn::deviceClassHumiditySensor() const {
    return "Humidity sensor";
}

std::string AppLocalizationsEn::deviceClassLightMeter() const {
    return "Light meter";
}

std::string AppLocalizationsEn::deviceClassPhMeter() const {
    return "pH sensor";
}

std::string AppLocalizationsEn::deviceClassMultimeter() const {
    return "Digital multimeter";
}

std::string AppLocalizationsEn::deviceClassStrainGauge() const {
    return "Strain gauge";
}

std::string AppLocalizationsEn::deviceClassGeneric() const {
    return "Digital sensor";
}

// Channel kind names.

std::string AppLocalizationsEn::channelKindVoltage() const {
    return "Voltage";
}

std::string AppLocalizationsEn::channelKindCurrent() const {
    return "Current";
}

std::string AppLocalizationsEn::channelKindResistance() const {
    return "Resistance";
}

std::string AppLocalizationsEn::channelKindPower() const {
    return "Power";
}

std::string AppLocalizationsEn::channelKindTemperature() const {
    return "Temperature";
}

std::string AppLocalizationsEn::channelKindFrequency() const {
    return "Frequency";
}

std::string AppLocalizationsEn::channelKindDutyCycle() const {
    return "Duty cycle";
}

std::string AppLocalizationsEn::channelKindEnergy() const {
    return "Energy";
}

std::string AppLocalizationsEn::channelKindForce() const {
    return "Force";
}

std::string AppLocalizationsEn::channelKindWeight() const {
    return "Weight";
}

std::string AppLocalizationsEn::channelKindPressure() const {
    return "Pressure";
}

std::string AppLocalizationsEn::channelKindHumidity() const {
    return "Humidity";
}

std::string AppLocalizationsEn::channelKindIlluminance() const {
    return "Illuminance";
}

// The lower-case p belongs to the standard symbol, so this text must not be run through code that
// capitalises first letters.
std::string AppLocalizationsEn::channelKindPh() const {
    return "pH";
}

std::string AppLocalizationsEn::channelKindStrain() const {
    return "Strain";
}

std::string AppLocalizationsEn::channelKindCustom() const {
    return "Custom";
}

// Conditions named by the status bits of a reading.

std::string AppLocalizationsEn::measurementHardwareFault() const {
    return "Hardware fault";
}

std::string AppLocalizationsEn::measurementOverRange() const {
    return "Over range";
}

std::string AppLocalizationsEn::measurementOverload() const {
    return "Overload";
}

std::string AppLocalizationsEn::measurementUnderRange() const {
    return "Under range";
}

std::string AppLocalizationsEn::measurementReversedPolarity() const {
    return "Reversed polarity";
}

std::string AppLocalizationsEn::measurementCalibrating() const {
    return "Calibrating";
}

std::string AppLocalizationsEn::measurementUnstable() const {
    return "Unstable";
}

// Summary states of a sensor.

std::string AppLocalizationsEn::sensorStatusNeedsAttention() const {
    return "Check";
}

std::string AppLocalizationsEn::sensorStatusStreaming() const {
    return "Live";
}

std::string AppLocalizationsEn::sensorStatusConnected() const {
    return "Connected";
}

std::string AppLocalizationsEn::sensorStatusDisconnected() const {
    return "Disconnected";
}

// Accent colour names, in the order of the accent options.

std::string AppLocalizationsEn::accentOrange() const {
    return "Orange";
}

std::string AppLocalizationsEn::accentLightBlue() const {
    return "Light blue";
}

std::string AppLocalizationsEn::accentSkyBlue() const {
    return "Sky blue";
}

std::string AppLocalizationsEn::accentTeal() const {
    return "Teal";
}

std::string AppLocalizationsEn::accentGreen() const {
    return "Green";
}

std::string AppLocalizationsEn::accentLemon() const {
    return "Lemon";
}

std::string AppLocalizationsEn::accentAmber() const {
    return "Amber";
}

std::string AppLocalizationsEn::accentRose() const {
    return "Rose";
}

std::string AppLocalizationsEn::accentPink() const {
    return "Pink";
}

std::string AppLocalizationsEn::accentPurple() const {
    return "Purple";
}

std::string AppLocalizationsEn::accentIndigo() const {
    return "Indigo";
}

std::string AppLocalizationsEn::accentGraphite() const {
    return "Graphite";
}

// Dashboard rail.

std::string AppLocalizationsEn::railGuideTooltip() const {
    return "Guide";
}

// Same word as appearanceTitle(), but kept as its own message so that the tooltip and the sheet
// heading can be worded separately, here or in another language.
std::string AppLocalizationsEn::railAppearanceTooltip() const {
    return "Appearance";
}

std::string AppLocalizationsEn::enterFullscreenTooltip() const {
    return "Fullscreen";
}

std::string AppLocalizationsEn::exitFullscreenTooltip() const {
    return "Exit fullscreen";
}

// Names the language that the switch leads to, not the one in use. The target is fixed in the
// text, so this wording only suits a switch between two languages.
std::string AppLocalizationsEn::switchLanguageTooltip() const {
    return "Switch to Chinese";
}

// The limit comes from the caller, so the tooltip follows whatever value is passed: 8 gives
// "Maximum 8 sensors". The pieces carry their own spaces, and dropping one would run the number
// into the word beside it. The temporary made by std::to_string lives until the whole return
// expression ends, so it is still valid while joinText() reads it; the same holds for the other
// methods that format a count.
std::string AppLocalizationsEn::sensorLimitTooltip(std::size_t limit) const {
    return joinText({"Maximum ", std::to_string(limit), " sensors"});
}

// Settings sheet.

std::string AppLocalizationsEn::appearanceTitle() const {
    return "Appearance";
}

std::string AppLocalizationsEn::themeModeSystem() const {
    return "System";
}

std::string AppLocalizationsEn::themeModeLight() const {
    return "Light";
}

std::string AppLocalizationsEn::themeModeDark() const {
    return "Dark";
}

std::string AppLocalizationsEn::language() const {
    return "Language";
}

std::string AppLocalizationsEn::accentColor() const {
    return "Accent color";
}

std::string AppLocalizationsEn::cardLayout() const {
    return "Card layout";
}

// Refers to the action labelled by resetLayout(), so the word "reset" should stay recognisable in
// both texts.
std::string AppLocalizationsEn::cardLayoutHint() const {
    return "Drag or resize cards, then reset to restore automatic layout.";
}

std::string AppLocalizationsEn::settingsSavedHint() const {
    return "Settings are saved on this device.";
}

// Quick guide.

std::string AppLocalizationsEn::guideTitle() const {
    return "Quick guide";
}

std::string AppLocalizationsEn::guideLead() const {
    return "Three steps to start a class demo";
}

std::string AppLocalizationsEn::guidePowerOnTitle() const {
    return "Power on the sensor";
}

std::string AppLocalizationsEn::guidePowerOnText() const {
    return "Turn on the voltmeter or ammeter. Its indicator starts blinking.";
}

std::string AppLocalizationsEn::guideAddDeviceTitle() const {
    return "Add a device";
}

// Quotes the label from addSensor() and lists the same three choices as the addChoice methods, so
// a change to that menu has to be carried over here. The two literals are joined by the compiler
// with nothing between them, which is why the first one ends in a space.
std::string AppLocalizationsEn::guideAddDeviceText() const {
    return "Use Add sensor at the bottom of the left rail. Choose Bluetooth, wired or virtual. You "
           "can add several of the same model.";
}

std::string AppLocalizationsEn::guideReadRecordTitle() const {
    return "Read and record";
}

// "Record once" repeats the label from recordOnce(); noRecordsHint() quotes it too, so the three
// texts have to change together.
std::string AppLocalizationsEn::guideReadRecordText() const {
    return "Measurement starts automatically. Drag cards to rearrange, drag the bottom-right "
           "corner to resize, and use Record once to save all current readings.";
}

std::string AppLocalizationsEn::guideTipsTitle() const {
    return "Tips";
}

std::string AppLocalizationsEn::guideTipDisplayModes() const {
    return "Switch each card between digital, analog, and hybrid views.";
}

// The number is written into the sentence, unlike sensorLimitTooltip() and sensorLimitReached(),
// which receive theirs. If the limit used by the application changes, those two follow the new
// value but this tip has to be edited by hand.
std::string AppLocalizationsEn::guideTipSensorLimit() const {
    return "You can add up to 8 sensors and repeat the same model.";
}

std::string AppLocalizationsEn::guideTipWeb() const {
    return "On the web, use Chrome or Edge over HTTP/HTTPS and allow Bluetooth access.";
}

std::string AppLocalizationsEn::guideTroubleTitle() const {
    return "Trouble connecting?";
}

// The distance is part of the fixed text and is not taken from any Bluetooth setting.
std::string AppLocalizationsEn::guideTroubleText() const {
    return "Make sure the sensor is powered, within 5 m, and the Bluetooth adapter is enabled. On "
           "the web, allow Bluetooth access for the site.";
}

std::string AppLocalizationsEn::guideGetStarted() const {
    return "Get started";
}

// Empty dashboard.

std::string AppLocalizationsEn::emptyDashboardTitle() const {
    return "No sensors yet";
}

std::string AppLocalizationsEn::emptyDashboardHint() const {
    return "Add a sensor from the left rail";
}

// Sensor card: range line, actions menu and their outcomes.

std::string AppLocalizationsEn::rangeLine(std::string_view min, std::string_view max,
                                          std::string_view unit) const {
    return joinText({"Range ", min, " ~ ", max, " ", unit});
}

std::string AppLocalizationsEn::moreActionsTooltip() const {
    return "More actions";
}

std::string AppLocalizationsEn::actionPauseStreaming() const {
    return "Pause streaming";
}

std::string AppLocalizationsEn::actionResumeStreaming() const {
    return "Resume streaming";
}

std::string AppLocalizationsEn::actionZero() const {
    return "Zero";
}

std::string AppLocalizationsEn::actionIdentify() const {
    return "Identify";
}

std::string AppLocalizationsEn::actionRemove() const {
    return "Remove";
}

std::string AppLocalizationsEn::zeroCommandSent() const {
    return "Zero command sent";
}

std::string AppLocalizationsEn::sensorBlinking() const {
    return "Sensor is blinking";
}

std::string AppLocalizationsEn::streamingPaused() const {
    return "Streaming paused";
}

std::string AppLocalizationsEn::streamingResumed() const {
    return "Streaming resumed";
}

// The error text is appended exactly as received and is not translated here, so the result can mix
// languages if the error comes from the system or a library. The same applies to scanFailed(),
// connectionFailed(), addSensorFailed() and exportFailed().
std::string AppLocalizationsEn::operationFailed(std::string_view error) const {
    return joinText({"Operation failed: ", error});
}

// Card display modes and the reading's status line.

std::string AppLocalizationsEn::displayModeDigital() const {
    return "Digital";
}

std::string AppLocalizationsEn::displayModeAnalog() const {
    return "Analog";
}

std::string AppLocalizationsEn::displayModeHybrid() const {
    return "Hybrid";
}

std::string AppLocalizationsEn::readingAbnormal() const {
    return "Abnormal";
}

std::string AppLocalizationsEn::readingConnecting() const {
    return "Connecting";
}

std::string AppLocalizationsEn::readingWaitingForData() const {
    return "Waiting for data";
}

// Detail panel rows (also the names of the device information fields).

std::string AppLocalizationsEn::detailModel() const {
    return "Model";
}

std::string AppLocalizationsEn::detailSerial() const {
    return "Serial";
}

std::string AppLocalizationsEn::detailFirmware() const {
    return "Firmware";
}

std::string AppLocalizationsEn::detailBattery() const {
    return "Battery";
}

std::string AppLocalizationsEn::detailSignal() const {
    return "Signal";
}

std::string AppLocalizationsEn::detailRange() const {
    return "Range";
}

std::string AppLocalizationsEn::detailResolution() const {
    return "Resolution";
}

std::string AppLocalizationsEn::detailUpdateRate() const {
    return "Update rate";
}

std::string AppLocalizationsEn::detailLastUpdate() const {
    return "Last update";
}

// Add-sensor menu.

std::string AppLocalizationsEn::addChoiceBluetooth() const {
    return "Bluetooth sensor";
}

std::string AppLocalizationsEn::addChoiceWired() const {
    return "Wired sensor";
}

std::string AppLocalizationsEn::addChoiceVirtual() const {
    return "Virtual sensor";
}

// Bluetooth sheet.

std::string AppLocalizationsEn::bluetoothSheetTitle() const {
    return "Add Bluetooth sensor";
}

// The ellipsis is a single non-ASCII character, not three dots. In UTF-8 it takes three bytes, so
// the byte length of the string is larger than the number of characters shown. The dashes and
// middle dots in later texts behave alike.
std::string AppLocalizationsEn::scanningNearbyDevices() const {
    return "Scanning for nearby devices…";
}

std::string AppLocalizationsEn::nearbyDevices() const {
    return "Nearby devices";
}

std::string AppLocalizationsEn::scanAgain() const {
    return "Scan again";
}

std::string AppLocalizationsEn::searching() const {
    return "Searching…";
}

std::string AppLocalizationsEn::noDevicesFound() const {
    return "No devices found";
}

std::string AppLocalizationsEn::connectButton() const {
    return "Connect";
}

std::string AppLocalizationsEn::scanFailed(std::string_view error) const {
    return joinText({"Scan failed: ", error});
}

std::string AppLocalizationsEn::connectedTo(std::string_view name) const {
    return joinText({"Connected to ", name});
}

std::string AppLocalizationsEn::connectionFailed(std::string_view error) const {
    return joinText({"Connection failed: ", error});
}

// Virtual sensor sheet.

std::string AppLocalizationsEn::virtualSensorsTitle() const {
    return "Virtual sensors";
}

// The count leads the text, so 0 simply reads "0 added" and no special case is needed for an empty
// list.
std::string AppLocalizationsEn::virtualSensorsAdded(std::size_t count) const {
    return joinText({std::to_string(count), " added"});
}

std::string AppLocalizationsEn::virtualVoltmeterTitle() const {
    return "Voltmeter";
}

// The range and resolution are literal text and are not read from a sensor. If the simulated
// voltmeter or ammeter is given other values, this text and virtualAmmeterDetail() must be changed
// to match.
std::string AppLocalizationsEn::virtualVoltmeterDetail() const {
    return "0–40.00 V · resolution 0.01 V";
}

std::string AppLocalizationsEn::virtualAmmeterTitle() const {
    return "Ammeter";
}

std::string AppLocalizationsEn::virtualAmmeterDetail() const {
    return "0–4.00 A · resolution 0.01 A";
}

std::string AppLocalizationsEn::sensorLimitReached(std::size_t count) const {
    return joinText({"Maximum of ", std::to_string(count), " sensors reached"});
}

// The title is inserted unchanged, capital included: the text of virtualVoltmeterTitle() gives
// "Add Voltmeter".
std::string AppLocalizationsEn::addVirtualSensorTooltip(std::string_view title) const {
    return joinText({"Add ", title});
}

std::string AppLocalizationsEn::cannotAddMore() const {
    return "Cannot add more";
}

std::string AppLocalizationsEn::addSensorFailed(std::string_view error) const {
    return joinText({"Could not add sensor: ", error});
}

// Record dock.

std::string AppLocalizationsEn::recordDockTitle() const {
    return "Single snapshot";
}

std::string AppLocalizationsEn::recordDockHint() const {
    return "Click the button to record the current readings";
}

std::string AppLocalizationsEn::snapshotsRecorded(std::size_t count) const {
    return joinText({std::to_string(count), " snapshots recorded"});
}

// Puts the number after the word, unlike snapshotsRecorded(), so it works as a compact label: 12
// gives "Records 12".
std::string AppLocalizationsEn::recordsWithCount(std::size_t count) const {
    return joinText({"Records ", std::to_string(count)});
}

std::string AppLocalizationsEn::recordOnce() const {
    return "Record once";
}

std::string AppLocalizationsEn::recordedReadings(std::size_t count) const {
    return joinText({"Recorded ", std::to_string(count), " readings"});
}

std::string AppLocalizationsEn::noReadingsToRecord() const {
    return "No readings to record yet";
}

// The number is the capacity, not a count of what was lost. The text gives the order that matters
// to the user, export before clear, because clearing cannot be undone, as clearRecordsWarning()
// also says.
std::string AppLocalizationsEn::recorderFull(std::size_t limit) const {
    return joinText({"Not recorded: the records are full (", std::to_string(limit),
                     " snapshots). Export a CSV, then clear the records."});
}

// Timed recording.

std::string AppLocalizationsEn::timedRecording() const {
    return "Timed recording";
}

std::string AppLocalizationsEn::timedRecordingHint() const {
    return "Records all current readings at a fixed interval, also while the window is hidden in "
           "the tray.";
}

std::string AppLocalizationsEn::recordInterval() const {
    return "Interval (seconds)";
}

std::string AppLocalizationsEn::intervalSeconds(std::string_view seconds) const {
    return joinText({seconds, " s"});
}

std::string AppLocalizationsEn::recordRowLimit() const {
    return "Rows to record";
}

// Wording for an unlimited recording, the case that timedRecordingStatus() recognises by a limit
// of 0. rowCount() words an actual number of rows.
std::string AppLocalizationsEn::noRowLimit() const {
    return "No limit";
}

std::string AppLocalizationsEn::rowCount(std::size_t rows) const {
    return joinText({std::to_string(rows), " rows"});
}

std::string AppLocalizationsEn::startTimedRecording() const {
    return "Start";
}

// Progress line of a running recording. The interval is already formatted text; the two counts are
// formatted here.
std::string AppLocalizationsEn::timedRecordingStatus(std::string_view seconds, std::size_t rows,
                                                     std::size_t limit) const {
    // Zero stands for "no limit", so there is no total to show. With "5", 12 rows and limit 0 the
    // result is "Every 5 s · 12 rows"; with limit 100 it is "Every 5 s · 12 of 100 rows". Without
    // this branch an unlimited recording would read "12 of 0 rows".
    if (limit == 0) {
        return joinText({"Every ", seconds, " s · ", std::to_string(rows), " rows"});
    }
    return joinText(
        {"Every ", seconds, " s · ", std::to_string(rows), " of ", std::to_string(limit), " rows"});
}

std::string AppLocalizationsEn::stopTimedRecording() const {
    return "Stop timed recording";
}

// One of three messages for the end of a timed recording. This one and timedRecordingFinished()
// report the rows recorded and differ only in saying "stopped" or "finished"; which one applies is
// the caller's decision.
std::string AppLocalizationsEn::timedRecordingStopped(std::size_t rows) const {
    return joinText({"Timed recording stopped: ", std::to_string(rows), " rows recorded"});
}

std::string AppLocalizationsEn::timedRecordingFinished(std::size_t rows) const {
    return joinText({"Timed recording finished: ", std::to_string(rows), " rows recorded"});
}

// Here the argument is the capacity of the records, not the rows recorded as in the two messages
// above. Swapping the values compiles without complaint, since both are std::size_t.
std::string AppLocalizationsEn::timedRecordingFull(std::size_t limit) const {
    return joinText({"Timed recording stopped: the records are full (", std::to_string(limit),
                     " snapshots). Export a CSV, then clear the records."});
}

// Record sheet, its confirmation dialog and table.

std::string AppLocalizationsEn::records() const {
    return "Records";
}

// Does not treat zero specially. recordsEmptySummary() has the wording for an empty list, and
// choosing between the two is left to the caller.
std::string AppLocalizationsEn::recordsSummary(std::size_t count) const {
    return joinText({std::to_string(count), " snapshots · kept in this session only"});
}

std::string AppLocalizationsEn::recordsEmptySummary() const {
    return "Each record saves all connected readings as one row.";
}

std::string AppLocalizationsEn::exportCsv() const {
    return "Export CSV";
}

std::string AppLocalizationsEn::clearAllRecordsQuestion() const {
    return "Clear all records?";
}

std::string AppLocalizationsEn::noRecordsToExport() const {
    return "No records to export";
}

std::string AppLocalizationsEn::savedTo(std::string_view path) const {
    return joinText({"Saved to ", path});
}

std::string AppLocalizationsEn::exportFailed(std::string_view error) const {
    return joinText({"Export failed: ", error});
}

std::string AppLocalizationsEn::clearRecordsWarning() const {
    return "This cannot be undone. Export a CSV first if you need the data.";
}

std::string AppLocalizationsEn::cancel() const {
    return "Cancel";
}

std::string AppLocalizationsEn::clearRecords() const {
    return "Clear";
}

std::string AppLocalizationsEn::noRecordsYet() const {
    return "No records yet";
}

std::string AppLocalizationsEn::noRecordsHint() const {
    return "Return to the dashboard and tap Record once.";
}

std::string AppLocalizationsEn::timeHeader() const {
    return "Time";
}

// Contains neither an extension nor a trailing separator, so code that makes a file name from it
// has to add both. It is free of spaces and non-ASCII characters; keep it so, and avoid characters
// that file systems reject, such as a slash or colon. chartFilePrefix() follows the same form.
std::string AppLocalizationsEn::csvFilePrefix() const {
    return "teaching-records";
}

// Prints the three numbers as given, with no offset added and no check of their order. For the
// text to read naturally, first and last must count from one and include both ends: 1, 50 and 120
// give "1–50 of 120". A zero-based index would show the page one row too low.
std::string AppLocalizationsEn::pageRows(std::size_t first, std::size_t last,
                                         std::size_t count) const {
    return joinText(
        {std::to_string(first), "–", std::to_string(last), " of ", std::to_string(count)});
}

std::string AppLocalizationsEn::previousPage() const {
    return "Previous page";
}

std::string AppLocalizationsEn::nextPage() const {
    return "Next page";
}

std::string AppLocalizationsEn::recordsTableView() const {
    return "Table";
}

std::string AppLocalizationsEn::recordsChartView() const {
    return "Chart";
}

std::string AppLocalizationsEn::chartOverTime() const {
    return "Over time";
}

std::string AppLocalizationsEn::chartXy() const {
    return "XY plot";
}

std::string AppLocalizationsEn::chartXAxis() const {
    return "X axis";
}

std::string AppLocalizationsEn::chartYAxis() const {
    return "Y axis";
}

std::string AppLocalizationsEn::recordsChart() const {
    return "Records chart";
}

std::string AppLocalizationsEn::savePng() const {
    return "Save PNG";
}

std::string AppLocalizationsEn::chartFilePrefix() const {
    return "teaching-records-chart";
}

std::string AppLocalizationsEn::leastSquaresFit() const {
    return "Least-squares fit";
}

// Receives the slope as finished text, so rounding, sign and unit are settled before the call:
// "0.25" gives "Slope 0.25". fitIntercept() works the same way.
std::string AppLocalizationsEn::fitSlope(std::string_view slope) const {
    return joinText({"Slope ", slope});
}

std::string AppLocalizationsEn::fitIntercept(std::string_view intercept) const {
    return joinText({"Intercept ", intercept});
}

std::string AppLocalizationsEn::fitPoints(std::size_t count) const {
    // Only exactly one takes the singular: 1 gives "1 point", while 0 and 2 give "0 points" and "2
    // points". Each ending starts with the space that separates it from the number.
    return joinText({std::to_string(count), count == 1 ? " point" : " points"});
}

// Explains a missing fit when there are too few points, since a single point leaves the slope
// undetermined.
std::string AppLocalizationsEn::fitNeedsTwoPoints() const {
    return "A line needs at least two points";
}

// Covers the other case without a fit, which can occur with many points. The least-squares slope
// is divided by the spread of the X values, and that is zero when they are all equal; the points
// then lie on a vertical line, which has no slope or intercept to show.
std::string AppLocalizationsEn::fitNeedsDifferentX() const {
    return "Every point has the same X, so no line fits";
}

std::string AppLocalizationsEn::pictureNotMade() const {
    return "The picture could not be made";
}

}  // namespace quorvel
