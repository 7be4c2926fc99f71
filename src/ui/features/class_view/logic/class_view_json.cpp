/*
 * Turns app data into the JSON that viewers receive, built by appending to strings. Text goes
 * through jsonText(), which keeps the output valid JSON and valid UTF-8 whatever bytes a name
 * holds; recorded values go through appendNumber(). Columns and rows come from separate calls and
 * are tied together by columnKey(), which names a column in one and a value in the other.
 */
#include "ui/features/class_view/logic/class_view_json.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "data/sensor_controller.h"
#include "data/sensor_status.h"
#include "domain/models/measurement_unit.h"
#include "l10n/display_texts.h"
#include "ui/logic/sensor_color.h"
#include "ui/logic/sensor_status_visual.h"

namespace quorvel {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Bounds for the second byte. Some leads narrow them: E0 and F0 would otherwise admit overlong
    // forms, ED the surrogates from U+D800, and F4 code points above U+10FFFF. C0 and C1 could
    // only start overlong forms, so no branch accepts them.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so the bytes read from here on exist. The caller has to pass at
    // least one byte, since byte(0) is read before this.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void appendEscaped(std::string& out, unsigned char c) {
    constexpr std::string_view digits = "0123456789abcdef";
    out += "\\u00";
    out += digits[c >> 4];
    out += digits[c & 0x0F];
}

void appendNumber(std::string& out, double value) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest form that reads back as the same double takes at most 24 characters, so
    // to_chars cannot run out of room in 32. It ignores the locale, so the decimal sign stays a
    // point.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

std::string cssHex(std::uint32_t argb) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    // Starts at bit 20, which leaves out the alpha byte on top: 0xFF1A2B3C becomes #1a2b3c.
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += digits[(argb >> shift) & 0x0F];
    }
    return text;
}

void appendField(std::string& out, std::string_view name, std::string_view text) {
    out += jsonText(name);
    out += ':';
    out += jsonText(text);
}

}  // namespace

std::string jsonText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(text);
            if (length == 0) {
                out += replacementCharacter;
                // Drops a single byte, so decoding resumes at the next one: C3 followed by 'B'
                // gives the replacement character and then B.
                text.remove_prefix(1);
            } else {
                out.append(text.substr(0, length));
                text.remove_prefix(length);
            }
            continue;
        }
        text.remove_prefix(1);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == 0x7F) {
            appendEscaped(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

std::string classViewTextsJson(const AppTexts& l10n) {
    std::string out = R"({"type":"texts",)";
    appendField(out, "lang", l10n.languageCode);
    out += ',';
    appendField(out, "title", l10n.classViewPageTitle);
    out += ',';
    appendField(out, "live", l10n.classViewLiveHeading);
    out += ',';
    appendField(out, "records", l10n.classViewRecordsHeading);
    out += ',';
    appendField(out, "chart", l10n.recordsChart);
    out += ',';
    appendField(out, "time", l10n.timeHeader);
    out += ',';
    appendField(out, "noSensors", l10n.classViewNoSensors);
    out += ',';
    appendField(out, "noRows", l10n.classViewNoRows);
    out += ',';
    appendField(out, "offline", l10n.classViewOffline);
    out += '}';
    return out;
}

std::string classViewLiveJson(const std::vector<std::shared_ptr<SensorController>>& sensors,
                              const AppTexts& l10n, const ClassViewPalettes& palettes) {
    std::string out = R"({"type":"live","sensors":[)";
    bool first = true;
    for (const auto& sensor : sensors) {
        const SensorStatus status = sensorStatus(*sensor);
        // A sensor without a channel is coloured as custom and gets an empty unit.
        const ChannelKind kind = status.channel ? status.channel->kind : ChannelKind::custom;
        if (!first) {
            out += ',';
        }
        first = false;
        out += '{';
        appendField(out, "id", sensor->sensor().id);
        out += ',';
        appendField(out, "name", sensorDisplayName(l10n, sensor->info(), sensor->alias()));
        out += R"(,"value":)";
        // A reading without an update time counts as none, so its formatted value is not sent. The
        // value is text ready for display, unlike the numbers in the rows.
        if (status.reading && status.reading->updatedAt()) {
            out += jsonText(status.reading->formattedValue());
        } else {
            out += "null";
        }
        out += ',';
        appendField(out, "unit", status.channel ? symbol(status.channel->unit) : "");
        out += ',';
        appendField(out, "status", sensorStatusText(l10n, status.kind));
        out += ',';
        // The first pass writes color and statusColor, the second the same names with Dark added.
        for (const auto& [suffix, palette] :
             {std::pair{"", &palettes.light}, std::pair{"Dark", &palettes.dark}}) {
            appendField(out, std::string("color") + suffix, cssHex(sensorColor(kind, *palette)));
            out += ',';
            appendField(out, std::string("statusColor") + suffix,
                        cssHex(sensorStatusVisual(status.kind, *palette).color));
            out += ',';
        }
        // The loop leaves a comma after its last field.
        out.pop_back();
        out += '}';
    }
    out += "]}";
    return out;
}

std::string classViewColumnsJson(std::span<const SnapshotEntry> columns, const AppTexts& l10n) {
    std::string out = "[";
    for (const SnapshotEntry& column : columns) {
        // The opening bracket alone makes the size 1, so a comma goes before each column except
        // the first.
        if (out.size() > 1) {
            out += ',';
        }
        out += '{';
        appendField(out, "key", column.columnKey());
        out += ',';
        appendField(out, "label", snapshotColumnLabel(l10n, column));
        out += ',';
        appendField(out, "unit", column.unitSymbol);
        out += R"(,"decimals":)";
        out += std::to_string(column.decimals);
        out += '}';
    }
    out += ']';
    return out;
}

std::string classViewRowJson(const SnapshotRecord& record) {
    // The cast cuts off the fraction of a millisecond: 1.9999 s becomes 1999.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(record.time.time_since_epoch());
    std::string out = R"({"t":)";
    out += std::to_string(milliseconds.count());
    out += R"(,"v":{)";
    bool first = true;
    for (const SnapshotEntry& entry : record.entries) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += jsonText(entry.columnKey());
        out += ':';
        appendNumber(out, entry.value);
    }
    out += "}}";
    return out;
}

}  // namespace quorvel
