#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace quorvel {

// One value crossing the window channel: null, a bool, a 32- or 64-bit integer, a double, a
// UTF-8 string, or a map of such values keyed by strings.
class ChannelValue {
public:
    using Map = std::map<std::string, ChannelValue, std::less<>>;
    using Variant =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, Map>;

    ChannelValue() = default;
    ChannelValue(bool value) : value_(value) {}
    ChannelValue(std::int32_t value) : value_(value) {}
    ChannelValue(std::int64_t value) : value_(value) {}
    ChannelValue(double value) : value_(value) {}
    ChannelValue(std::string value) : value_(std::move(value)) {}
    // Without it a string literal would become a bool.
    ChannelValue(const char* value) : value_(std::string(value)) {}
    ChannelValue(Map value) : value_(std::move(value)) {}

    [[nodiscard]] bool isNull() const noexcept {
        return std::holds_alternative<std::monostate>(value_);
    }

    // The value as `T`, or null when it holds another type.
    template <typename T>
    [[nodiscard]] const T* getIf() const noexcept {
        return std::get_if<T>(&value_);
    }

    [[nodiscard]] const Variant& variant() const noexcept { return value_; }

    friend bool operator==(const ChannelValue& left, const ChannelValue& right) = default;

private:
    Variant value_;
};

}  // namespace quorvel
