/*
 * Turns model values into the text a screen shows, reading the wording from the AppTexts passed
 * in. The enum functions are plain switches that return views into that catalogue. The name
 * functions build on them: they put a localised name in place of an empty or built-in default one
 * and then append the alias. Nothing here keeps state, so the same value gives another text as
 * soon as another catalogue is passed.
 */
#include "l10n/display_texts.h"

#include <array>
#include <utility>

#include "domain/models/fixed_point.h"
#include "domain/protocol/measurement.h"

namespace quorvel {
namespace {

using Message = std::string_view AppTexts::*;

// Takes the name by value so that callers can move theirs in. "Voltmeter" with alias 2 becomes
// "Voltmeter 2"; without an alias the name comes back unchanged.
std::string withAlias(std::string name, std::optional<int> alias) {
    if (alias) {
        name += ' ';
        name += std::to_string(*alias);
    }
    return name;
}

}  // namespace

// The switch has no default label, so a compiler that warns about unhandled enumerators points
// here when a device class is added. The view returned refers to the catalogue's text, not to a
// copy.
std::string_view deviceClassName(const AppTexts& l10n, DeviceClass deviceClass) {
    switch (deviceClass) {
        case DeviceClass::dcVoltmeter:
            return l10n.deviceClassDcVoltmeter;
        case DeviceClass::dcAmmeter:
            return l10n.deviceClassDcAmmeter;
        case DeviceClass::acVoltmeter:
            return l10n.deviceClassAcVoltmeter;
        case DeviceClass::acAmmeter:
            return l10n.deviceClassAcAmmeter;
        case DeviceClass::resistanceMeter:
            return l10n.deviceClassResistanceMeter;
        case DeviceClass::powerMeter:
            return l10n.deviceClassPowerMeter;
        case DeviceClass::energyMeter:
            return l10n.deviceClassEnergyMeter;
        case DeviceClass::thermometer:
            return l10n.deviceClassThermometer;
        case DeviceClass::frequencyMeter:
            return l10n.deviceClassFrequencyMeter;
        case DeviceClass::forceSensor:
            return l10n.deviceClassForceSensor;
        case DeviceClass::weightScale:
            return l10n.deviceClassWeightScale;
        case DeviceClass::pressureSensor:
            return l10n.deviceClassPressureSensor;
        case DeviceClass::humiditySensor:
            return l10n.deviceClassHumiditySensor;
        case DeviceClass::lightMeter:
            return l10n.deviceClassLightMeter;
        case DeviceClass::phMeter:
            return l10n.deviceClassPhMeter;
        case DeviceClass::multimeter:
            return l10n.deviceClassMultimeter;
        case DeviceClass::strainGauge:
            return l10n.deviceClassStrainGauge;
        // Both leave the switch for the generic text below, so a device of unknown class still
        // gets a name.
        case DeviceClass::generic:
        case DeviceClass::unknown:
            break;
    }
    return l10n.deviceClassGeneric;
}

// Built like deviceClassName(): one case for each kind and no default label, with the fallback
// after the switch.
std::string_view channelKindName(const AppTexts& l10n, ChannelKind kind) {
    switch (kind) {
        case ChannelKind::voltage:
            return l10n.channelKindVoltage;
        case ChannelKind::current:
            return l10n.channelKindCurrent;
        case ChannelKind::resistance:
            return l10n.channelKindResistance;
        case ChannelKind::power:
            return l10n.channelKindPower;
        case ChannelKind::temperature:
            return l10n.channelKindTemperature;
        case ChannelKind::frequency:
            return l10n.channelKindFrequency;
        case ChannelKind::dutyCycle:
            return l10n.channelKindDutyCycle;
        case ChannelKind::energy:
            return l10n.channelKindEnergy;
        case ChannelKind::force:
            return l10n.channelKindForce;
        case ChannelKind::weight:
            return l10n.channelKindWeight;
        case ChannelKind::pressure:
            return l10n.channelKindPressure;
        case ChannelKind::humidity:
            return l10n.channelKindHumidity;
        case ChannelKind::illuminance:
            return l10n.channelKindIlluminance;
        case ChannelKind::ph:
            return l10n.channelKindPh;
        case ChannelKind::strain:
            return l10n.channelKindStrain;
        // A custom kind has no quantity to name, so it takes the catalogue's text for custom
        // channels. snapshotColumnLabel() copes with that text being empty.
        case ChannelKind::custom:
            break;
    }
    return l10n.channelKindCustom;
}

// The table holds pointers to members of AppTexts rather than texts, so it can be built at compile
// time and serve whichever catalogue is passed in.
std::optional<std::string_view> measurementStatusText(const AppTexts& l10n, std::uint8_t status) {
    // Most important first: a fault makes every other condition meaningless.
    static constexpr std::array<std::pair<std::uint8_t, Message>, 7> conditions{{
        {Measurement::statusHardwareFault, &AppTexts::measurementHardwareFault},
        {Measurement::statusOverRange, &AppTexts::measurementOverRange},
        {Measurement::statusOverload, &AppTexts::measurementOverload},
        {Measurement::statusUnderRange, &AppTexts::measurementUnderRange},
        {Measurement::statusReversedPolarity, &AppTexts::measurementReversedPolarity},
        {Measurement::statusCalibrating, &AppTexts::measurementCalibrating},
        {Measurement::statusUnstable, &AppTexts::measurementUnstable},
    }};
    // The first match wins, so the order of the table is the priority. With both the over-range
    // and the unstable bit set, the over-range text is returned.
    for (const auto& [bit, text] : conditions) {
        if ((status & bit) != 0) {
            return l10n.*text;
        }
    }
    // Reached for a status of 0 and for bits the table does not list.
    return std::nullopt;
}

std::string_view sensorStatusText(const AppTexts& l10n, SensorStatusKind kind) {
    switch (kind) {
        case SensorStatusKind::needsAttention:
            return l10n.sensorStatusNeedsAttention;
        case SensorStatusKind::streaming:
            return l10n.sensorStatusStreaming;
        case SensorStatusKind::connected:
            return l10n.sensorStatusConnected;
        // Shares the return after the switch, which also serves a value outside the enumerators.
        case SensorStatusKind::disconnected:
            break;
    }
    return l10n.sensorStatusDisconnected;
}

std::string sensorDisplayName(const AppTexts& l10n, const DeviceInfo& info,
                              std::optional<int> alias) {
    const DeviceClass deviceClass = info.deviceClass();
    // The device's name is compared with the default of its own class only. A name equal to the
    // default of a different class counts as one of its own and is shown as it is.
    std::string name = !info.name.empty() && info.name != label(deviceClass)
                           ? info.name
                           : std::string(deviceClassName(l10n, deviceClass));
    return withAlias(std::move(name), alias);
}

// Works from the ids and names stored in the entry, so a column can be labelled without the device
// being present.
std::string snapshotColumnLabel(const AppTexts& l10n, const SnapshotEntry& entry) {
    const DeviceClass deviceClass = deviceClassFromId(entry.deviceClassId);
    // The same rule as in sensorDisplayName(), with the test turned round: an empty or default
    // name gives way to the localised class name.
    std::string text = entry.sensorName.empty() || entry.sensorName == label(deviceClass)
                           ? std::string(deviceClassName(l10n, deviceClass))
                           : entry.sensorName;
    // The alias belongs to the sensor, so it goes in before the channel part: "Voltmeter 2 ·
    // Voltage", not "Voltmeter · Voltage 2".
    text = withAlias(std::move(text), entry.alias);

    const ChannelKind kind = channelKindFromId(entry.channelKindId);
    // An empty channel name is already replaced by the name of its kind here, so the result is
    // empty only when the catalogue's text for that kind is empty.
    const std::string channel = entry.channelName.empty() || entry.channelName == label(kind)
                                    ? std::string(channelKindName(l10n, kind))
                                    : entry.channelName;
    // Without this test a channel with no text would leave a separator dangling at the end of the
    // label.
    if (!channel.empty()) {
        text += " · ";
        text += channel;
    }
    return text;
}

std::string secondsNumber(std::chrono::milliseconds duration) {
    // Dividing by 1000 and keeping three decimals holds every millisecond: 1250 ms gives "1.250".
    // The trimming below relies on those decimals being there, since a bare "60" would lose its
    // own zero.
    std::string text = formatFixedPoint(static_cast<double>(duration.count()) / 1000, 3);
    // Cuts the zeros at the end: "0.500" becomes "0.5" and "60.000" becomes "60.". The search
    // stops at the point, so zeros of the whole part stay.
    text.erase(text.find_last_not_of('0') + 1);
    // A whole number of seconds is left with its point after the trimming, so "60." becomes "60"
    // and "0." becomes "0".
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace quorvel
