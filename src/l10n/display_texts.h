#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/models/channel_kind.h"
#include "domain/models/device_class.h"
#include "domain/models/device_info.h"
#include "domain/models/sensor_status_kind.h"
#include "domain/models/snapshot_entry.h"
#include "l10n/app_texts.h"

namespace quorvel {

// The texts screens show for model values, in the interface language. The devices carry Chinese
// default names (label()); these give the names to show instead.
[[nodiscard]] std::string_view deviceClassName(const AppTexts& l10n, DeviceClass deviceClass);
[[nodiscard]] std::string_view channelKindName(const AppTexts& l10n, ChannelKind kind);

// The condition of the most important status bit that is set, or nothing when none that has a
// text is set (0x40 has none).
[[nodiscard]] std::optional<std::string_view> measurementStatusText(const AppTexts& l10n,
                                                                    std::uint8_t status);

[[nodiscard]] std::string_view sensorStatusText(const AppTexts& l10n, SensorStatusKind kind);

// The device's own name when it has one of its own, else its class name in the interface
// language (never the model), then a blank and the alias when there is one.
[[nodiscard]] std::string sensorDisplayName(const AppTexts& l10n, const DeviceInfo& info,
                                            std::optional<int> alias);

// "Voltmeter 2 · Voltage": the header of a snapshot column, without its unit. Names equal to the
// built-in Chinese defaults are shown in the interface language.
[[nodiscard]] std::string snapshotColumnLabel(const AppTexts& l10n, const SnapshotEntry& entry);

// A duration as the number of seconds it lasts, as people write it: "0.5", "2", "60"; to
// milliseconds at most.
[[nodiscard]] std::string secondsNumber(std::chrono::milliseconds duration);

}  // namespace quorvel
