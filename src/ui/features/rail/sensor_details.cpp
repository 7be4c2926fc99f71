/*
 * Turns what a sensor controller reports into the texts and status visuals for its tile and panel,
 * without keeping any state. Channel and status come from sensorStatus(), where the tile takes
 * kind and the panel detailedKind. Missing data becomes a placeholder rather than a gap: a dash in
 * the panel's rows, "--" in the accessible label.
 */
#include "ui/features/rail/sensor_details.h"

#include <cstdio>
#include <stdexcept>

#include "data/export/local_time.h"
#include "data/sensor_status.h"
#include "l10n/display_texts.h"
#include "l10n/join_text.h"

namespace quorvel {
namespace {

const std::string noValue = "—";

std::string orNoValue(const std::string& text) {
    return text.empty() ? noValue : text;
}

}  // namespace

std::string formatTime(const std::optional<std::chrono::system_clock::time_point>& time) {
    if (!time) {
        return noValue;
    }
    LocalDateTime local;
    // A time that cannot be converted reads like a missing one. The panel builds its rows while
    // painting, and an exception must not escape from a Qt event handler.
    try {
        local = toLocalDateTime(*time);
    } catch (const std::range_error&) {
        return noValue;
    }
    char text[16];
    // Eight characters and the closing zero fit; snprintf() would cut anything longer at the end
    // of the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.hour, local.minute, local.second);
    return text;
}

ChannelKind shownKind(const SensorController& sensor) {
    const ChannelDescriptor* descriptor = sensorStatus(sensor).channel;
    return descriptor ? descriptor->kind : ChannelKind::voltage;
}

SensorStatusVisual tileStatus(const SensorController& sensor, const AppPalette& palette) {
    return sensorStatusVisual(sensorStatus(sensor).kind, palette);
}

SensorStatusVisual panelStatus(const SensorController& sensor, const AppPalette& palette) {
    return sensorStatusVisual(sensorStatus(sensor).detailedKind, palette);
}

std::vector<SensorDetailRow> sensorDetailRows(const AppTexts& l10n,
                                              const SensorController& sensor) {
    const DeviceInfo& info = sensor.info();
    const ChannelDescriptor* descriptor = sensorStatus(sensor).channel;
    const std::optional<int>& rssi = sensor.sensor().rssi;
    const std::optional<StreamState>& stream = sensor.streamState();

    std::string range = noValue;
    std::string resolution = noValue;
    if (descriptor) {
        const std::string unit(symbol(descriptor->unit));
        range = joinText({descriptor->formatValue(descriptor->minValue()), " ~ ",
                          descriptor->formatValue(descriptor->maxValue()), " ", unit});
        // A resolution of 5 at a scale of 100 gives 0.05. The cast keeps the fraction, where a
        // division of whole numbers would give 0.
        resolution = joinText({descriptor->formatValue(static_cast<double>(descriptor->resolution) /
                                                       descriptor->scale()),
                               " ", unit});
    }
    // The labels are views, so the rows must not outlive the texts behind them; the values are
    // strings of their own. An empty model falls back to modelLabel(), and a stream rate below 1
    // counts as unknown.
    return {
        {l10n.detailModel, info.model.empty() ? info.modelLabel() : info.model},
        {l10n.detailSerial, orNoValue(info.serialNumber)},
        {l10n.detailFirmware, orNoValue(info.firmwareVersion)},
        {l10n.detailBattery,
         info.batteryPercent ? std::to_string(*info.batteryPercent) + "%" : noValue},
        {l10n.detailSignal, rssi ? std::to_string(*rssi) + " dBm" : noValue},
        {l10n.detailRange, range},
        {l10n.detailResolution, resolution},
        {l10n.detailUpdateRate,
         stream && stream->rateHz >= 1 ? std::to_string(stream->rateHz) + " Hz" : noValue},
        {l10n.detailLastUpdate, formatTime(sensor.lastUpdated())},
    };
}

// The status comes from the caller, so the spoken label can match the kind the caller shows. The
// units stay when a number is missing, as in "--% · -- dBm".
std::string tileAccessibleLabel(const AppTexts& l10n, const SensorController& sensor,
                                SensorStatusKind status) {
    const std::optional<std::uint8_t>& battery = sensor.info().batteryPercent;
    const std::optional<int>& rssi = sensor.sensor().rssi;
    return joinText({sensorDisplayName(l10n, sensor.info(), sensor.alias()), " · ",
                     sensorStatusText(l10n, status), " · ",
                     battery ? std::to_string(*battery) : "--", "% · ",
                     rssi ? std::to_string(*rssi) : "--", " dBm"});
}

}  // namespace quorvel
