#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/preferences_store.h"
#include "ui/features/card/logic/display_mode.h"

namespace quorvel {

// The display mode the user last chose for each sensor, by the sensor's identifier, so that a
// card comes back in it after a reconnect or a restart. Stored under "card.display_mode.<id>" as
// the mode's name; a missing, unreadable or unknown value starts the card in digital. A choice is
// kept for the run before it is stored, so it also holds when the store fails or is missing.
class CardModeMemory {
public:
    // Identifiers longer than this come from no real port or radio and are kept for the run only.
    static constexpr std::size_t maxIdLength = 256;

    // `preferences` is null when the store could not be opened: choices stay in memory.
    explicit CardModeMemory(std::shared_ptr<PreferencesStore> preferences);

    // The mode a new card for `sensorId` starts in. A store that fails to read is not used again
    // in this run, so that nothing is written over what it holds.
    [[nodiscard]] DisplayMode modeFor(std::string_view sensorId);
    // Remembers the user's choice; a write that fails keeps it for this run.
    void remember(std::string_view sensorId, DisplayMode mode);

    // The store's key for `sensorId`, or nothing for an empty or overlong identifier. Every byte
    // but a lower-case letter, digit, '.' or '-' is written as %XX (upper-case hex), so that an
    // identifier cannot add a group ('/' or '\' in QSettings), reach another key or meet another
    // identifier in a store that ignores case (the Windows registry).
    [[nodiscard]] static std::optional<std::string> keyFor(std::string_view sensorId);

private:
    std::shared_ptr<PreferencesStore> preferences_;
    std::map<std::string, DisplayMode, std::less<>> chosen_;
};

}  // namespace quorvel
