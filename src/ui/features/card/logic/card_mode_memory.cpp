/*
 * Keeps the chosen display mode for each sensor in a map and, where possible, in the preferences
 * store. modeFor() asks the map first and reads the store for a sensor with no choice in this run;
 * remember() fills the map, then writes. Both get the store's key from keyFor(), and both skip the
 * store when it is null or the identifier has no key.
 */
#include "ui/features/card/logic/card_mode_memory.h"

#include <exception>

namespace quorvel {

namespace {

constexpr std::string_view keyPrefix = "card.display_mode.";
constexpr DisplayMode startMode = DisplayMode::digital;

bool keptAsIs(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '.' ||
           byte == '-';
}

}  // namespace

CardModeMemory::CardModeMemory(std::shared_ptr<PreferencesStore> preferences)
    : preferences_(std::move(preferences)) {}

std::optional<std::string> CardModeMemory::keyFor(std::string_view sensorId) {
    if (sensorId.empty() || sensorId.size() > maxIdLength) {
        return std::nullopt;
    }
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string key(keyPrefix);
    for (const char c : sensorId) {
        // Through unsigned char, so that a byte above 0x7F does not turn negative and index
        // outside hexDigits.
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsIs(byte)) {
            key += c;
        } else {
            // '/' (0x2F) becomes "%2F". '%' is escaped too, as "%25", so an identifier that
            // already contains "%2F" gets a different key.
            key += '%';
            key += hexDigits[byte >> 4];
            key += hexDigits[byte & 0x0F];
        }
    }
    return key;
}

DisplayMode CardModeMemory::modeFor(std::string_view sensorId) {
    if (const auto found = chosen_.find(sensorId); found != chosen_.end()) {
        return found->second;
    }
    const std::optional<std::string> key = keyFor(sensorId);
    if (!preferences_ || !key) {
        return startMode;
    }
    try {
        const std::optional<std::string> stored = preferences_->readString(*key);
        // A mode read here is not put into chosen_, so the store is asked again until the user
        // makes a choice.
        return stored ? displayModeNamed(*stored).value_or(startMode) : startMode;
    } catch (const std::exception&) {
        preferences_ = nullptr;
        return startMode;
    }
}

void CardModeMemory::remember(std::string_view sensorId, DisplayMode mode) {
    chosen_.insert_or_assign(std::string(sensorId), mode);
    const std::optional<std::string> key = keyFor(sensorId);
    if (!preferences_ || !key) {
        return;
    }
    try {
        preferences_->writeString(*key, displayModeName(mode));
    } catch (const std::exception&) {
        // The choice stays in effect for this run.
    }
}

}  // namespace quorvel
