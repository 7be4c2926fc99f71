#pragma once

namespace quorvel {

// A device's answer to an identify request; it carries nothing the system uses.
struct IdentifyResult {
    bool operator==(const IdentifyResult&) const = default;
};

}  // namespace quorvel
