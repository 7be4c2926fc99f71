/*
 * Compares two forms of the same text catalogue in English and Chinese: AppLocalizations, where
 * every text comes from a member function, and AppTexts, where fixed texts are std::string_view
 * members and the texts built around values come from functions. Both tests walk kLanguages, fetch
 * the AppLocalizations object by language code and hold it against the AppTexts object of the same
 * row. The first test reads fixed texts through a table of member pointers; the second runs a
 * table of lambda pairs over sample counts and strings. A static_assert ties the size of AppTexts
 * to the number of texts accounted for, so a text member added alone stops the build.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "l10n/app_localizations.h"
#include "l10n/app_texts.h"

// The catalogue as data against the catalogue as classes: every text, in both languages, with
// representative values for the texts built around values.

namespace quorvel {
namespace {

// One language as both catalogues know it: the code is the key passed to lookupAppLocalizations,
// while texts leads straight to the AppTexts object. The pairing is made by hand, so both halves
// of a row must mean the same language. Because texts is a reference, a row copies no catalogue
// and the object behind it must outlive the row.
struct Language {
    const char* code;
    const AppTexts& texts;
};

// Both tests loop over this array, so a row added here takes a language through the fixed and the
// assembled comparisons without further changes. If a code were paired with the wrong object, the
// languageCode comparison in the first test would fail as well as the texts themselves.
const Language kLanguages[] = {{"en", englishTexts}, {"zh", chineseTexts}};

// One text as it is reached in each catalogue. Member pointers are not bound to an object, so the
// same row serves every language and a single loop can compare all rows. The compiler checks only
// the pointer types, and these are the same for every text: the name, the function and the member
// of a row must be kept in agreement by hand, or two different texts get compared.
struct FixedText {
    const char* name;
    // The type accepts only const member functions that take no arguments and return std::string.
    // A text that needs a count or a string does not fit here and belongs in the table of
    // AssembledTextsAreTheSame.
    std::string (AppLocalizations::*old)() const;
    // This points to a data member, so applying it to an AppTexts object yields the stored view
    // without a call.
    std::string_view AppTexts::*text;
};

// The number of rows enters the static_assert after the table: with N rows, AppTexts must be
// exactly as large as 1 + N + 27 + 2, that is N + 30, string views. A new fixed text adds one view
// to the class and needs one row here to balance the sum, while a new pattern raises the 27
// instead. The sum counts rows and does not look at names, so each text has to be listed exactly
// once. The order of rows affects nothing but the order in which failures are printed.
constexpr FixedText kFixedTexts[] = {
    {"closeTooltip", &AppLocalizations::closeTooltip, &AppTexts::closeTooltip},
    {"addSensor", &AppLocalizations::addSensor, &AppTexts::addSensor},
    {"resetLayout", &AppLocalizations::resetLayout, &AppTexts::resetLayout},
    {"displayMode", &AppLocalizations::displayMode, &AppTexts::displayMode},
    {"wiredSensorsUnavailable", &AppLocalizations::wiredSensorsUnavailable,
     &AppTexts::wiredSensorsUnavailable},
    {"deviceClassDcVoltmeter", &AppLocalizations::deviceClassDcVoltmeter,
     &AppTexts::deviceClassDcVoltmeter},
    {"deviceClassDcAmmeter", &AppLocalizations::deviceClassDcAmmeter,
     &AppTexts::deviceClassDcAmmeter},
    {"deviceClassAcVoltmeter", &AppLocalizations::deviceClassAcVoltmeter,
     &AppTexts::deviceClassAcVoltmeter},
    {"deviceClassAcAmmeter", &AppLocalizations::deviceClassAcAmmeter,
     &AppTexts::deviceClassAcAmmeter},
    {"deviceClassResistanceMeter", &AppLocalizations::deviceClassResistanceMeter,
     &AppTexts::deviceClassResistanceMeter},
    {"deviceClassPowerMeter", &AppLocalizations::deviceClassPowerMeter,
     &AppTexts::deviceClassPowerMeter},
    {"deviceClassEnergyMeter", &AppLocalizations::deviceClassEnergyMeter,
     &AppTexts::deviceClassEnergyMeter},
    {"deviceClassThermometer", &AppLocalizations::deviceClassThermometer,
     &AppTexts::deviceClassThermometer},
    {"deviceClassFrequencyMeter", &AppLocalizations::deviceClassFrequencyMeter,
     &AppTexts::deviceClassFrequencyMeter},
    {"deviceClassForceSensor", &AppLocalizations::deviceClassForceSensor,
     &AppTexts::deviceClassForceSensor},
    {"deviceClassWeightScale", &AppLocalizations::deviceClassWeightScale,
     &AppTexts::deviceClassWeightScale},
    {"deviceClassPressureSensor", &AppLocalizations::deviceClassPressureSensor,
     &AppTexts::deviceClassPressureSensor},
    {"deviceClassHumiditySensor", &AppLocalizations::deviceClassHumiditySensor,
     &AppTexts::deviceClassHumiditySensor},
    {"deviceClassLightMeter", &AppLocalizations::deviceClassLightMeter,
     &AppTexts::deviceClassLightMeter},
    {"deviceClassPhMeter", &AppLocalizations::deviceClassPhMeter, &AppTexts::deviceClassPhMeter},
    {"deviceClassMultimeter", &AppLocalizations::deviceClassMultimeter,
     &AppTexts::deviceClassMultimeter},
    {"deviceClassStrainGauge", &AppLocalizations::deviceClassStrainGauge,
     &AppTexts::deviceClassStrainGauge},
    {"deviceClassGeneric", &AppLocalizations::deviceClassGeneric, &AppTexts::deviceClassGeneric},
    {"channelKindVoltage", &AppLocalizations::channelKindVoltage, &AppTexts::channelKindVoltage},
    {"channelKindCurrent", &AppLocalizations::channelKindCurrent, &AppTexts::channelKindCurrent},
    {"channelKindResistance", &AppLocalizations::channelKindResistance,
     &AppTexts::channelKindResistance},
    {"channelKindPower", &AppLocalizations::channelKindPower, &AppTexts::channelKindPower},
    {"channelKindTemperature", &AppLocalizations::channelKindTemperature,
     &AppTexts::channelKindTemperature},
    {"channelKindFrequency", &AppLocalizations::channelKindFrequency,
     &AppTexts::channelKindFrequency},
    {"channelKindDutyCycle", &AppLocalizations::channelKindDutyCycle,
     &AppTexts::channelKindDutyCycle},
    {"channelKindEnergy", &AppLocalizations::channelKindEnergy, &AppTexts::channelKindEnergy},
    {"channelKindForce", &AppLocalizations::channelKindForce, &AppTexts::channelKindForce},
    {"channelKindWeight", &AppLocalizations::channelKindWeight, &AppTexts::channelKindWeight},
    {"channelKindPressure", &AppLocalizations::channelKindPressure, &AppTexts::channelKindPressure},
    {"channelKindHumidity", &AppLocalizations::channelKindHumidity, &AppTexts::channelKindHumidity},
    {"channelKindIlluminance", &AppLocalizations::channelKindIlluminance,
     &AppTexts::channelKindIlluminance},
    {"channelKindPh", &AppLocalizations::channelKindPh, &AppTexts::channelKindPh},
    {"channelKindStrain", &AppLocalizations::channelKindStrain, &AppTexts::channelKindStrain},
    {"channelKindCustom", &AppLocalizations::channelKindCustom, &AppTexts::channelKindCustom},
    {"measurementHardwareFault", &AppLocalizations::measurementHardwareFault,
     &AppTexts::measurementHardwareFault},
    {"measurementOverRange", &AppLocalizations::measurementOverRange,
     &AppTexts::measurementOverRange},
    {"measurementOverload", &AppLocalizations::measurementOverload, &AppTexts::measurementOverload},
    {"measurementUnderRange", &AppLocalizations::measurementUnderRange,
     &AppTexts::measurementUnderRange},
    {"measurementReversedPolarity", &AppLocalizations::measurementReversedPolarity,
     &AppTexts::measurementReversedPolarity},
    {"measurementCalibrating", &AppLocalizations::measurementCalibrating,
     &AppTexts::measurementCalibrating},
    {"measurementUnstable", &AppLocalizations::measurementUnstable, &AppTexts::measurementUnstable},
    {"sensorStatusNeedsAttention", &AppLocalizations::sensorStatusNeedsAttention,
     &AppTexts::sensorStatusNeedsAttention},
    {"sensorStatusStreaming", &AppLocalizations::sensorStatusStreaming,
     &AppTexts::sensorStatusStreaming},
    {"sensorStatusConnected", &AppLocalizations::sensorStatusConnected,
     &AppTexts::sensorStatusConnected},
    {"sensorStatusDisconnected", &AppLocalizations::sensorStatusDisconnected,
     &AppTexts::sensorStatusDisconnected},
    {"accentOrange", &AppLocalizations::accentOrange, &AppTexts::accentOrange},
    {"accentLightBlue", &AppLocalizations::accentLightBlue, &AppTexts::accentLightBlue},
    {"accentSkyBlue", &AppLocalizations::accentSkyBlue, &AppTexts::accentSkyBlue},
    {"accentTeal", &AppLocalizations::accentTeal, &AppTexts::accentTeal},
    {"accentGreen", &AppLocalizations::accentGreen, &AppTexts::accentGreen},
    {"accentLemon", &AppLocalizations::accentLemon, &AppTexts::accentLemon},
    {"accentAmber", &AppLocalizations::accentAmber, &AppTexts::accentAmber},
    {"accentRose", &AppLocalizations::accentRose, &AppTexts::accentRose},
    {"accentPink", &AppLocalizations::accentPink, &AppTexts::accentPink},
    {"accentPurple", &AppLocalizations::accentPurple, &AppTexts::accentPurple},
    {"accentIndigo", &AppLocalizations::accentIndigo, &AppTexts::accentIndigo},
    {"accentGraphite", &AppLocalizations::accentGraphite, &AppTexts::accentGraphite},
    {"railGuideTooltip", &AppLocalizations::railGuideTooltip, &AppTexts::railGuideTooltip},
    {"railAppearanceTooltip", &AppLocalizations::railAppearanceTooltip,
     &AppTexts::railAppearanceTooltip},
    {"enterFullscreenTooltip", &AppLocalizations::enterFullscreenTooltip,
     &AppTexts::enterFullscreenTooltip},
    {"exitFullscreenTooltip", &AppLocalizations::exitFullscreenTooltip,
     &AppTexts::exitFullscreenTooltip},
    {"switchLanguageTooltip", &AppLocalizations::switchLanguageTooltip,
     &AppTexts::switchLanguageTooltip},
    {"appearanceTitle", &AppLocalizations::appearanceTitle, &AppTexts::appearanceTitle},
    {"themeModeSystem", &AppLocalizations::themeModeSystem, &AppTexts::themeModeSystem},
    {"themeModeLight", &AppLocalizations::themeModeLight, &AppTexts::themeModeLight},
    {"themeModeDark", &AppLocalizations::themeModeDark, &AppTexts::themeModeDark},
    {"language", &AppLocalizations::language, &AppTexts::language},
    {"accentColor", &AppLocalizations::accentColor, &AppTexts::accentColor},
    {"cardLayout", &AppLocalizations::cardLayout, &AppTexts::cardLayout},
    {"cardLayoutHint", &AppLocalizations::cardLayoutHint, &AppTexts::cardLayoutHint},
    {"settingsSavedHint", &AppLocalizations::settingsSavedHint, &AppTexts::settingsSavedHint},
    {"guideTitle", &AppLocalizations::guideTitle, &AppTexts::guideTitle},
    {"guideLead", &AppLocalizations::guideLead, &AppTexts::guideLead},
    {"guidePowerOnTitle", &AppLocalizations::guidePowerOnTitle, &AppTexts::guidePowerOnTitle},
    {"guidePowerOnText", &AppLocalizations::guidePowerOnText, &AppTexts::guidePowerOnText},
    {"guideAddDeviceTitle", &AppLocalizations::guideAddDeviceTitle, &AppTexts::guideAddDeviceTitle},
    {"guideAddDeviceText", &AppLocalizations::guideAddDeviceText, &AppTexts::guideAddDeviceText},
    {"guideReadRecordTitle", &AppLocalizations::guideReadRecordTitle,
     &AppTexts::guideReadRecordTitle},
    {"guideReadRecordText", &AppLocalizations::guideReadRecordText, &AppTexts::guideReadRecordText},
    {"guideTipsTitle", &AppLocalizations::guideTipsTitle, &AppTexts::guideTipsTitle},
    {"guideTipDisplayModes", &AppLocalizations::guideTipDisplayModes,
     &AppTexts::guideTipDisplayModes},
    {"guideTipSensorLimit", &AppLocalizations::guideTipSensorLimit, &AppTexts::guideTipSensorLimit},
    {"guideTipWeb", &AppLocalizations::guideTipWeb, &AppTexts::guideTipWeb},
    {"guideTroubleTitle", &AppLocalizations::guideTroubleTitle, &AppTexts::guideTroubleTitle},
    {"guideTroubleText", &AppLocalizations::guideTroubleText, &AppTexts::guideTroubleText},
    {"guideGetStarted", &AppLocalizations::guideGetStarted, &AppTexts::guideGetStarted},
    {"emptyDashboardTitle", &AppLocalizations::emptyDashboardTitle, &AppTexts::emptyDashboardTitle},
    {"emptyDashboardHint", &AppLocalizations::emptyDashboardHint, &AppTexts::emptyDashboardHint},
    {"moreActionsTooltip", &AppLocalizations::moreActionsTooltip, &AppTexts::moreActionsTooltip},
    {"actionPauseStreaming", &AppLocalizations::actionPauseStreaming,
     &AppTexts::actionPauseStreaming},
    {"actionResumeStreaming", &AppLocalizations::actionResumeStreaming,
     &AppTexts::actionResumeStreaming},
    {"actionZero", &AppLocalizations::actionZero, &AppTexts::actionZero},
    {"actionIdentify", &AppLocalizations::actionIdentify, &AppTexts::actionIdentify},
    {"actionRemove", &AppLocalizations::actionRemove, &AppTexts::actionRemove},
    {"zeroCommandSent", &AppLocalizations::zeroCommandSent, &AppTexts::zeroCommandSent},
    {"sensorBlinking", &AppLocalizations::sensorBlinking, &AppTexts::sensorBlinking},
    {"streamingPaused", &AppLocalizations::streamingPaused, &AppTexts::streamingPaused},
    {"streamingResumed", &AppLocalizations::streamingResumed, &AppTexts::streamingResumed},
    {"displayModeDigital", &AppLocalizations::displayModeDigital, &AppTexts::displayModeDigital},
    {"displayModeAnalog", &AppLocalizations::displayModeAnalog, &AppTexts::displayModeAnalog},
    {"displayModeHybrid", &AppLocalizations::displayModeHybrid, &AppTexts::displayModeHybrid},
    {"readingAbnormal", &AppLocalizations::readingAbnormal, &AppTexts::readingAbnormal},
    {"readingConnecting", &AppLocalizations::readingConnecting, &AppTexts::readingConnecting},
    {"readingWaitingForData", &AppLocalizations::readingWaitingForData,
     &AppTexts::readingWaitingForData},
    {"detailModel", &AppLocalizations::detailModel, &AppTexts::detailModel},
    {"detailSerial", &AppLocalizations::detailSerial, &AppTexts::detailSerial},
    {"detailFirmware", &AppLocalizations::detailFirmware, &AppTexts::detailFirmware},
    {"detailBattery", &AppLocalizations::detailBattery, &AppTexts::detailBattery},
    {"detailSignal", &AppLocalizations::detailSignal, &AppTexts::detailSignal},
    {"detailRange", &AppLocalizations::detailRange, &AppTexts::detailRange},
    {"detailResolution", &AppLocalizations::detailResolution, &AppTexts::detailResolution},
    {"detailUpdateRate", &AppLocalizations::detailUpdateRate, &AppTexts::detailUpdateRate},
    {"detailLastUpdate", &AppLocalizations::detailLastUpdate, &AppTexts::detailLastUpdate},
    {"addChoiceBluetooth", &AppLocalizations::addChoiceBluetooth, &AppTexts::addChoiceBluetooth},
    {"addChoiceWired", &AppLocalizations::addChoiceWired, &AppTexts::addChoiceWired},
    {"addChoiceVirtual", &AppLocalizations::addChoiceVirtual, &AppTexts::addChoiceVirtual},
    {"bluetoothSheetTitle", &AppLocalizations::bluetoothSheetTitle, &AppTexts::bluetoothSheetTitle},
    {"scanningNearbyDevices", &AppLocalizations::scanningNearbyDevices,
     &AppTexts::scanningNearbyDevices},
    {"nearbyDevices", &AppLocalizations::nearbyDevices, &AppTexts::nearbyDevices},
    {"scanAgain", &AppLocalizations::scanAgain, &AppTexts::scanAgain},
    {"searching", &AppLocalizations::searching, &AppTexts::searching},
    {"noDevicesFound", &AppLocalizations::noDevicesFound, &AppTexts::noDevicesFound},
    {"connectButton", &AppLocalizations::connectButton, &AppTexts::connectButton},
    {"virtualSensorsTitle", &AppLocalizations::virtualSensorsTitle, &AppTexts::virtualSensorsTitle},
    {"virtualVoltmeterTitle", &AppLocalizations::virtualVoltmeterTitle,
     &AppTexts::virtualVoltmeterTitle},
    {"virtualVoltmeterDetail", &AppLocalizations::virtualVoltmeterDetail,
     &AppTexts::virtualVoltmeterDetail},
    {"virtualAmmeterTitle", &AppLocalizations::virtualAmmeterTitle, &AppTexts::virtualAmmeterTitle},
    {"virtualAmmeterDetail", &AppLocalizations::virtualAmmeterDetail,
     &AppTexts::virtualAmmeterDetail},
    {"cannotAddMore", &AppLocalizations::cannotAddMore, &AppTexts::cannotAddMore},
    {"recordDockTitle", &AppLocalizations::recordDockTitle, &AppTexts::recordDockTitle},
    {"recordDockHint", &AppLocalizations::recordDockHint, &AppTexts::recordDockHint},
    {"recordOnce", &AppLocalizations::recordOnce, &AppTexts::recordOnce},
    {"noReadingsToRecord", &AppLocalizations::noReadingsToRecord, &AppTexts::noReadingsToRecord},
    {"timedRecording", &AppLocalizations::timedRecording, &AppTexts::timedRecording},
    {"timedRecordingHint", &AppLocalizations::timedRecordingHint, &AppTexts::timedRecordingHint},
    {"recordInterval", &AppLocalizations::recordInterval, &AppTexts::recordInterval},
    {"recordRowLimit", &AppLocalizations::recordRowLimit, &AppTexts::recordRowLimit},
    {"noRowLimit", &AppLocalizations::noRowLimit, &AppTexts::noRowLimit},
    {"startTimedRecording", &AppLocalizations::startTimedRecording, &AppTexts::startTimedRecording},
    {"stopTimedRecording", &AppLocalizations::stopTimedRecording, &AppTexts::stopTimedRecording},
    {"records", &AppLocalizations::records, &AppTexts::records},
    {"recordsEmptySummary", &AppLocalizations::recordsEmptySummary, &AppTexts::recordsEmptySummary},
    {"exportCsv", &AppLocalizations::exportCsv, &AppTexts::exportCsv},
    {"clearAllRecordsQuestion", &AppLocalizations::clearAllRecordsQuestion,
     &AppTexts::clearAllRecordsQuestion},
    {"noRecordsToExport", &AppLocalizations::noRecordsToExport, &AppTexts::noRecordsToExport},
    {"clearRecordsWarning", &AppLocalizations::clearRecordsWarning, &AppTexts::clearRecordsWarning},
    {"cancel", &AppLocalizations::cancel, &AppTexts::cancel},
    {"clearRecords", &AppLocalizations::clearRecords, &AppTexts::clearRecords},
    {"noRecordsYet", &AppLocalizations::noRecordsYet, &AppTexts::noRecordsYet},
    {"noRecordsHint", &AppLocalizations::noRecordsHint, &AppTexts::noRecordsHint},
    {"timeHeader", &AppLocalizations::timeHeader, &AppTexts::timeHeader},
    {"csvFilePrefix", &AppLocalizations::csvFilePrefix, &AppTexts::csvFilePrefix},
    {"previousPage", &AppLocalizations::previousPage, &AppTexts::previousPage},
    {"nextPage", &AppLocalizations::nextPage, &AppTexts::nextPage},
    {"recordsTableView", &AppLocalizations::recordsTableView, &AppTexts::recordsTableView},
    {"recordsChartView", &AppLocalizations::recordsChartView, &AppTexts::recordsChartView},
    {"chartOverTime", &AppLocalizations::chartOverTime, &AppTexts::chartOverTime},
    {"chartXy", &AppLocalizations::chartXy, &AppTexts::chartXy},
    {"chartXAxis", &AppLocalizations::chartXAxis, &AppTexts::chartXAxis},
    {"chartYAxis", &AppLocalizations::chartYAxis, &AppTexts::chartYAxis},
    {"recordsChart", &AppLocalizations::recordsChart, &AppTexts::recordsChart},
    {"savePng", &AppLocalizations::savePng, &AppTexts::savePng},
    {"chartFilePrefix", &AppLocalizations::chartFilePrefix, &AppTexts::chartFilePrefix},
    {"leastSquaresFit", &AppLocalizations::leastSquaresFit, &AppTexts::leastSquaresFit},
    {"fitNeedsTwoPoints", &AppLocalizations::fitNeedsTwoPoints, &AppTexts::fitNeedsTwoPoints},
    {"fitNeedsDifferentX", &AppLocalizations::fitNeedsDifferentX, &AppTexts::fitNeedsDifferentX},
    {"pictureNotMade", &AppLocalizations::pictureNotMade, &AppTexts::pictureNotMade},
};

// Every text of the new catalogue is compared below: the language code, the fixed texts, 27
// patterns and the count pattern's two forms.
static_assert(sizeof(AppTexts) == (1 + std::size(kFixedTexts) + 27 + 2) * sizeof(std::string_view));

// Covers what can be compared without arguments: the language code, each row of kFixedTexts, and
// four texts that are not members of AppTexts. EXPECT_EQ does not end the test on a mismatch, so
// one run reports every differing text in both languages.
TEST(AppTextsComparison, FixedTextsAreTheSame) {
    for (const Language& language : kLanguages) {
        const AppLocalizations& old = lookupAppLocalizations(language.code);
        // The language code has no row in kFixedTexts and is compared on its own; it is the single
        // 1 in the static_assert sum.
        EXPECT_EQ(language.texts.languageCode, old.languageCode());
        for (const FixedText& entry : kFixedTexts) {
            // Every row goes through the same EXPECT_EQ, whose message would show the same
            // expression for each of them. The trace adds the language and the text's name, for
            // example "en addSensor", and is dropped at the end of each pass through the loop. The
            // conversion to std::string is needed because two C strings cannot be joined with +.
            SCOPED_TRACE(std::string(language.code) + " " + entry.name);
            // A function call binds tighter than .*, so the parentheses around old.*entry.old are
            // required before the call; the data member on the left needs none. The comparison is
            // between a view and a temporary std::string and looks at the characters, not at
            // addresses. The temporary lives until the end of the statement, long enough for the
            // failure message too.
            EXPECT_EQ(language.texts.*entry.text, (old.*entry.old)());
        }
        // These four are found by plain name instead of through language.texts, so one value
        // serves all languages. Comparing them inside the language loop also requires the
        // AppLocalizations objects for "en" and "zh" to agree on them. The static_assert does not
        // count them, since they take no space in AppTexts: another text of this sort must be
        // added here by hand.
        EXPECT_EQ(appTitle, old.appTitle());
        EXPECT_EQ(languageChinese, old.languageChinese());
        EXPECT_EQ(languageEnglish, old.languageEnglish());
        EXPECT_EQ(resizeCardTooltip, old.resizeCardTooltip());
    }
}

// The values 0, 1 and 2 lie on both sides of a change of form at one. The last value is 2^64 - 1,
// the largest 64-bit std::size_t; with a narrower std::size_t the braces reject it at compile
// time. Some cases add to the count, and unsigned arithmetic wraps: for the last value n + 7 is 6,
// and pageRows receives n, 0 and 1. Both catalogues get the same wrapped numbers, so they must
// still agree. None of these counts makes n + 7 zero, which would select the call used for the
// text without a limit.
const std::size_t kCounts[] = {0, 1, 2, 8, 5000, 18446744073709551615U};
// Samples that bring out differences in how a value is put into a text. The raw literal keeps its
// backslashes, so \t and \a in the path stay two characters each, and \U is not taken for the
// start of a character code. The value "{0}{1}" looks like placeholders itself: if just one
// catalogue searched an inserted value again, it would alter this one and the results would
// differ. The views refer to string literals, which last for the whole program.
const std::string_view kStrings[] = {"", "V", "电压表 2", R"(C:\Users\t\Downloads\a.csv)",
                                     "{0}{1}"};

// One text built around values, reduced to a single call signature. Each lambda has a type of its
// own, so the pairs could not share an array directly; std::function hides those types. Every case
// therefore accepts both a count and a string, even when its text uses only one of them.
struct AssembledText {
    const char* name;
    // Compares the two catalogues' texts for one count and one string.
    std::function<void(const AppLocalizations&, const AppTexts&, std::size_t, std::string_view)>
        compare;
};

// Builds a table row from two callables, the AppTexts one first and the AppLocalizations one
// second. Both must accept the catalogue, a count and a string, in that order. The template
// deduces the two lambda types, so the rows need not spell them out.
template <typename New, typename Old>
AssembledText same(const char* name, New made, Old old) {
    // The callables are captured by value because made and old are parameters that end with this
    // call, while the returned row is used much later. Capturing them by reference would leave the
    // row with dangling references. Note that compare takes the AppLocalizations object first, the
    // reverse of the order in which same takes its callables.
    return {name, [made, old](const AppLocalizations& l10n, const AppTexts& texts,
                              std::size_t count, std::string_view string) {
                // The expectation runs inside the std::function, so a failure is reported at this
                // line for every case. Only the trace set by the calling loop tells which text,
                // language and values were involved.
                EXPECT_EQ(made(texts, count, string), old(l10n, count, string));
            }};
}

// The two lambdas of a case must pass equivalent arguments, and they also bridge differences in
// shape. AppLocalizations has one timedRecordingStatus with a third argument for the limit, where
// AppTexts has two methods. It is called with 0 to match timedRecordingStatus and with n + 7 to
// match timedRecordingStatusWithLimit, so a count of 5000 is compared with a limit of 5007.
TEST(AppTextsComparison, AssembledTextsAreTheSame) {
    using L = const AppLocalizations&;
    using T = const AppTexts&;
    using S = std::string_view;
    using N = std::size_t;
    // The 30 rows exercise 28 methods of AppTexts, because rangeLine and pageRows appear twice
    // with different arguments. That agrees with the static_assert: 27 patterns of one view each,
    // and one count pattern stored as two views. The size check does not see this table, so a new
    // pattern needs both a higher number there and a row here. The names only label failures,
    // which is why "pageRows of one" need not be a method name.
    const AssembledText cases[] = {
        same(
            "sensorLimitTooltip", [](T t, N n, S) { return t.sensorLimitTooltip(n); },
            [](L l, N n, S) { return l.sensorLimitTooltip(n); }),
        same(
            "rangeLine", [](T t, N, S s) { return t.rangeLine(s, "40.00", s); },
            [](L l, N, S s) { return l.rangeLine(s, "40.00", s); }),
        same(
            "rangeLine of three", [](T t, N, S s) { return t.rangeLine("-2", s, "A"); },
            [](L l, N, S s) { return l.rangeLine("-2", s, "A"); }),
        same(
            "operationFailed", [](T t, N, S s) { return t.operationFailed(s); },
            [](L l, N, S s) { return l.operationFailed(s); }),
        same(
            "scanFailed", [](T t, N, S s) { return t.scanFailed(s); },
            [](L l, N, S s) { return l.scanFailed(s); }),
        same(
            "connectedTo", [](T t, N, S s) { return t.connectedTo(s); },
            [](L l, N, S s) { return l.connectedTo(s); }),
        same(
            "connectionFailed", [](T t, N, S s) { return t.connectionFailed(s); },
            [](L l, N, S s) { return l.connectionFailed(s); }),
        same(
            "virtualSensorsAdded", [](T t, N n, S) { return t.virtualSensorsAdded(n); },
            [](L l, N n, S) { return l.virtualSensorsAdded(n); }),
        same(
            "sensorLimitReached", [](T t, N n, S) { return t.sensorLimitReached(n); },
            [](L l, N n, S) { return l.sensorLimitReached(n); }),
        same(
            "addVirtualSensorTooltip", [](T t, N, S s) { return t.addVirtualSensorTooltip(s); },
            [](L l, N, S s) { return l.addVirtualSensorTooltip(s); }),
        same(
            "addSensorFailed", [](T t, N, S s) { return t.addSensorFailed(s); },
            [](L l, N, S s) { return l.addSensorFailed(s); }),
        same(
            "snapshotsRecorded", [](T t, N n, S) { return t.snapshotsRecorded(n); },
            [](L l, N n, S) { return l.snapshotsRecorded(n); }),
        same(
            "recordsWithCount", [](T t, N n, S) { return t.recordsWithCount(n); },
            [](L l, N n, S) { return l.recordsWithCount(n); }),
        same(
            "recordedReadings", [](T t, N n, S) { return t.recordedReadings(n); },
            [](L l, N n, S) { return l.recordedReadings(n); }),
        same(
            "recorderFull", [](T t, N n, S) { return t.recorderFull(n); },
            [](L l, N n, S) { return l.recorderFull(n); }),
        same(
            "intervalSeconds", [](T t, N, S s) { return t.intervalSeconds(s); },
            [](L l, N, S s) { return l.intervalSeconds(s); }),
        same(
            "rowCount", [](T t, N n, S) { return t.rowCount(n); },
            [](L l, N n, S) { return l.rowCount(n); }),
        same(
            "timedRecordingStatus", [](T t, N n, S s) { return t.timedRecordingStatus(s, n); },
            [](L l, N n, S s) { return l.timedRecordingStatus(s, n, 0); }),
        same(
            "timedRecordingStatusWithLimit",
            [](T t, N n, S s) { return t.timedRecordingStatusWithLimit(s, n, n + 7); },
            [](L l, N n, S s) { return l.timedRecordingStatus(s, n, n + 7); }),
        same(
            "timedRecordingStopped", [](T t, N n, S) { return t.timedRecordingStopped(n); },
            [](L l, N n, S) { return l.timedRecordingStopped(n); }),
        same(
            "timedRecordingFinished", [](T t, N n, S) { return t.timedRecordingFinished(n); },
            [](L l, N n, S) { return l.timedRecordingFinished(n); }),
        same(
            "timedRecordingFull", [](T t, N n, S) { return t.timedRecordingFull(n); },
            [](L l, N n, S) { return l.timedRecordingFull(n); }),
        same(
            "recordsSummary", [](T t, N n, S) { return t.recordsSummary(n); },
            [](L l, N n, S) { return l.recordsSummary(n); }),
        same(
            "savedTo", [](T t, N, S s) { return t.savedTo(s); },
            [](L l, N, S s) { return l.savedTo(s); }),
        same(
            "exportFailed", [](T t, N, S s) { return t.exportFailed(s); },
            [](L l, N, S s) { return l.exportFailed(s); }),
        same(
            "pageRows", [](T t, N n, S) { return t.pageRows(n, n + 1, n + 2); },
            [](L l, N n, S) { return l.pageRows(n, n + 1, n + 2); }),
        same(
            "pageRows of one", [](T t, N n, S) { return t.pageRows(1, n, n); },
            [](L l, N n, S) { return l.pageRows(1, n, n); }),
        same(
            "fitSlope", [](T t, N, S s) { return t.fitSlope(s); },
            [](L l, N, S s) { return l.fitSlope(s); }),
        same(
            "fitIntercept", [](T t, N, S s) { return t.fitIntercept(s); },
            [](L l, N, S s) { return l.fitIntercept(s); }),
        same(
            "fitPoints", [](T t, N n, S) { return t.fitPoints(n); },
            [](L l, N n, S) { return l.fitPoints(n); }),
    };
    for (const Language& language : kLanguages) {
        const AppLocalizations& old = lookupAppLocalizations(language.code);
        // Each case runs with all 6 counts and 5 strings, which gives 30 rows x 30 pairs x 2
        // languages = 1800 comparisons. Only the two timedRecordingStatus cases use both values;
        // the others repeat some comparisons, which costs little and keeps the loop uniform.
        for (const AssembledText& entry : cases) {
            for (const std::size_t count : kCounts) {
                for (const std::string_view string : kStrings) {
                    // Identifies the failing combination, for example: en rowCount 2 "V". The
                    // quotation marks make an empty string or a space at either end visible. The
                    // view is copied into a std::string so that it can be joined with +.
                    SCOPED_TRACE(std::string(language.code) + " " + entry.name + " " +
                                 std::to_string(count) + " \"" + std::string(string) + "\"");
                    entry.compare(old, language.texts, count, string);
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
