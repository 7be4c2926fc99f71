/*
 * Maps message type codes to display names with a switch and falls back to hex, so an unrecognised
 * code still yields a label that identifies it. A code added to the header shows as hex until it
 * gets a case here.
 */
#include "domain/protocol/message_type.h"

#include "domain/protocol/hex_format.h"

namespace quorvel {

std::string MessageType::label(std::uint8_t code) {
    switch (code) {
        case info:
            return "INFO";
        case measurement:
            return "MEASUREMENT";
        case measurementBatch:
            return "MEASUREMENT_BATCH";
        case setStream:
            return "SET_STREAM";
        case setConfig:
            return "SET_CONFIG";
        case calibrate:
            return "CALIBRATE";
        case zero:
            return "ZERO";
        case timeSync:
            return "TIME_SYNC";
        case identify:
            return "IDENTIFY";
        case ping:
            return "PING";
        case nack:
            return "NACK";
        case event:
            return "EVENT";
        case log:
            return "LOG";
        default:
            // Padding to two digits makes code 0x05 read "0x05" and not "0x5".
            return "0x" + hexDigits(code, 2);
    }
}

}  // namespace quorvel
