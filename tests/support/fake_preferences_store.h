/*
 * Typed reads and writes over one public map, so a test can seed or inspect values directly. All
 * reads share one template and all writes one helper, and both consult the failure flags on every
 * call, so a test can switch a failure on or off midway.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "host/preferences_store.h"

namespace quorvel {

// An in-memory store that logs writes ("key=value") and can be told to fail.
class FakePreferencesStore final : public PreferencesStore {
public:
    using Value = std::variant<std::string, std::int64_t>;

    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
    std::vector<std::string> writes;
    bool readsThrow = false;
    bool writesFail = false;
    bool writesThrow = false;

    [[nodiscard]] std::optional<std::string> readString(std::string_view key) const override {
        return read<std::string>(key);
    }
    [[nodiscard]] std::optional<std::int64_t> readInt(std::string_view key) const override {
        return read<std::int64_t>(key);
    }
    bool writeString(std::string_view key, std::string_view value) override {
        return write(key, std::string(value), std::string(value));
    }
    bool writeInt(std::string_view key, std::int64_t value) override {
        return write(key, value, std::to_string(value));
    }

private:
    template <typename T>
    std::optional<T> read(std::string_view key) const {
        if (readsThrow) {
            throw std::runtime_error("store unreadable");
        }
        const auto found = values.find(key);
        // A value held under the other type reads as absent: after writeInt("n", 5),
        // readString("n") gives nullopt.
        if (found == values.end() || !std::holds_alternative<T>(found->second)) {
            return std::nullopt;
        }
        return std::get<T>(found->second);
    }

    bool write(std::string_view key, Value value, const std::string& shown) {
        if (writesThrow) {
            throw std::runtime_error("store gone");
        }
        // Logged before writesFail is checked, so a refused write still appears in the log while
        // the map keeps its old value. A throwing write leaves no trace in either.
        writes.push_back(std::string(key) + "=" + shown);
        if (writesFail) {
            return false;
        }
        values[std::string(key)] = std::move(value);
        return true;
    }
};

}  // namespace quorvel
