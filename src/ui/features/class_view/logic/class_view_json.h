#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "domain/models/snapshot_entry.h"
#include "domain/models/snapshot_record.h"
#include "l10n/app_texts.h"
#include "ui/logic/app_palette.h"

namespace quorvel {

class SensorController;

// The colours a sensor is shown in, for viewers in light and in dark mode.
struct ClassViewPalettes {
    AppPalette light;
    AppPalette dark;
};

// `text` as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD: a browser
// drops a live feed whose text is not UTF-8, and a device may name itself anything. '<', '>'
// and '&' are escaped too, so the text stays inert wherever it ends up.
[[nodiscard]] std::string jsonText(std::string_view text);

// The page's own texts in the interface language: {"type":"texts","lang":..,...}.
[[nodiscard]] std::string classViewTextsJson(const AppTexts& l10n);

// One card per sensor: {"type":"live","sensors":[{"id","name","value","unit","status",
// "color","statusColor","colorDark","statusColorDark"}]}, value null while there is no
// reading; colours as "#rrggbb", the page picks those of the viewer's brightness.
[[nodiscard]] std::string classViewLiveJson(
    const std::vector<std::shared_ptr<SensorController>>& sensors, const AppTexts& l10n,
    const ClassViewPalettes& palettes);

// The record table's columns: [{"key","label","unit","decimals"}].
[[nodiscard]] std::string classViewColumnsJson(std::span<const SnapshotEntry> columns,
                                               const AppTexts& l10n);

// One recorded row: {"t":<ms since the epoch>,"v":{<column key>:<value or null>}}.
[[nodiscard]] std::string classViewRowJson(const SnapshotRecord& record);

}  // namespace quorvel
