#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel::test_support {

// A parsed JSON document, for tests that read fixtures or check printed JSON. Objects keep
// their members in document order, duplicates included, so tests can check both.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

    // Each accessor throws std::runtime_error when the value is of another kind.
    bool boolean() const;
    double number() const;
    const std::string& string() const;
    const Array& array() const;
    const Object& object() const;
    // The first member of that name; throws when there is none.
    const JsonValue& operator[](std::string_view key) const;
};

// Throws std::runtime_error, naming the offset, on anything but one complete JSON value.
JsonValue parseJson(std::string_view text);

}  // namespace quorvel::test_support
