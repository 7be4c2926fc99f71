#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace quorvel {

// Byte strings by one-byte tag, kept in the order in which each tag was first stored, so that
// items of unknown meaning are written back in the order they came.
class TlvMap {
public:
    using Entry = std::pair<std::uint8_t, std::vector<std::uint8_t>>;

    // Replaces the value of a known tag in its place, or appends a new tag.
    void set(std::uint8_t tag, std::span<const std::uint8_t> value);

    // Null when the tag is not stored.
    [[nodiscard]] const std::vector<std::uint8_t>* find(std::uint8_t tag) const;

    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }

    // Equal when the same tags hold the same values in the same order.
    bool operator==(const TlvMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace quorvel
