/*
 * Stores and looks up tagged byte strings by linear search; set() searches before it appends,
 * which keeps tags unique.
 */
#include "domain/models/tlv_map.h"

#include <algorithm>

namespace quorvel {

void TlvMap::set(std::uint8_t tag, std::span<const std::uint8_t> value) {
    const auto entry =
        std::ranges::find_if(entries_, [tag](const Entry& e) { return e.first == tag; });
    if (entry == entries_.end()) {
        entries_.emplace_back(tag, std::vector<std::uint8_t>(value.begin(), value.end()));
    } else {
        entry->second.assign(value.begin(), value.end());
    }
}

// The pointer leads into the map's own storage, so a later set() that appends can leave it
// dangling.
const std::vector<std::uint8_t>* TlvMap::find(std::uint8_t tag) const {
    const auto entry =
        std::ranges::find_if(entries_, [tag](const Entry& e) { return e.first == tag; });
    return entry == entries_.end() ? nullptr : &entry->second;
}

}  // namespace quorvel
