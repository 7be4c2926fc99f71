#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The machine's persistent key-value store for the user's settings. Reads yield nothing for a
// missing key or for a value that cannot be read as the asked type; writes report success.
class PreferencesStore {
public:
    PreferencesStore() = default;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;
    virtual ~PreferencesStore() = default;

    [[nodiscard]] virtual std::optional<std::string> readString(std::string_view key) const = 0;
    [[nodiscard]] virtual std::optional<std::int64_t> readInt(std::string_view key) const = 0;
    virtual bool writeString(std::string_view key, std::string_view value) = 0;
    virtual bool writeInt(std::string_view key, std::int64_t value) = 0;
};

}  // namespace quorvel
