#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/sensor_controller.h"
#include "domain/models/channel_kind.h"
#include "l10n/app_texts.h"
#include "ui/logic/app_palette.h"
#include "ui/logic/sensor_status_visual.h"

namespace quorvel {

// What the rail tells about one sensor: the status of its tile and of its detail panel, the
// panel's rows and the tile's accessible label.

struct SensorDetailRow {
    std::string_view label;
    std::string value;
    bool operator==(const SensorDetailRow&) const = default;
};

// "09:05:07" in local time, or "—" without a time.
[[nodiscard]] std::string formatTime(
    const std::optional<std::chrono::system_clock::time_point>& time);

// The kind of the channel the sensor is shown by; voltage when the sensor describes none.
[[nodiscard]] ChannelKind shownKind(const SensorController& sensor);

// As on the sensor's card: an error counts only while the sensor is connected.
[[nodiscard]] SensorStatusVisual tileStatus(const SensorController& sensor,
                                            const AppPalette& palette);
// The panel goes into detail: a failed start-up reads "Check" there.
[[nodiscard]] SensorStatusVisual panelStatus(const SensorController& sensor,
                                             const AppPalette& palette);

// Model, serial, firmware, battery, signal, range, resolution, update rate and last update.
[[nodiscard]] std::vector<SensorDetailRow> sensorDetailRows(const AppTexts& l10n,
                                                            const SensorController& sensor);

// "Voltmeter · Live · 85% · -61 dBm", with "--" for what the sensor does not report.
[[nodiscard]] std::string tileAccessibleLabel(const AppTexts& l10n, const SensorController& sensor,
                                              SensorStatusKind status);

}  // namespace quorvel
