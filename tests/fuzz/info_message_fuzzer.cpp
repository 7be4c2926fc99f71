// Decodes arbitrary INFO payloads. Decoding fails only with a ProtocolException; a description
// that decodes and encodes again decodes to an equal description and encodes to the same bytes.

#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/info_message.h"
#include "domain/protocol/protocol_exception.h"
#include "fuzz_check.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DeviceInfo info;
    try {
        info = InfoMessage::decode(std::span(data, size));
    } catch (const ProtocolException& e) {
        FUZZ_CHECK(e.error() == ProtocolError::badLength);
        return 0;
    }
    std::vector<std::uint8_t> encoded;
    try {
        encoded = InfoMessage::encode(info);
    } catch (const ProtocolException& e) {
        // Replacement characters may make a text longer than its item allows.
        FUZZ_CHECK(e.error() == ProtocolError::tooLarge);
        return 0;
    }
    FUZZ_CHECK(encoded.size() <= InfoMessage::maxPayloadLength);
    const DeviceInfo again = InfoMessage::decode(encoded);
    FUZZ_CHECK(again == info);
    FUZZ_CHECK(InfoMessage::encode(again) == encoded);
    return 0;
}
