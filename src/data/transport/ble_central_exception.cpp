/*
 * Puts the kind's name in front of a platform failure's detail, so that code holding only the text
 * can still tell the kinds apart.
 */
#include "data/transport/ble_central_exception.h"

namespace quorvel {

namespace {

std::string textOf(BleErrorKind kind, const std::string& detail) {
    if (kind == BleErrorKind::other) {
        return detail;
    }
    return std::string(bleErrorKindName(kind)) + ": " + detail;
}

}  // namespace

BleCentralException::BleCentralException(BleErrorKind kind, const std::string& detail)
    : std::runtime_error(textOf(kind, detail)), kind_(kind) {}

// BleTransport::friendlyError() searches failure texts for these exact names, so a changed
// spelling here would lose the matching user sentence there.
const char* bleErrorKindName(BleErrorKind kind) {
    switch (kind) {
        case BleErrorKind::notSupported:
            return "notSupported";
        case BleErrorKind::bluetoothNotAvailable:
            return "bluetoothNotAvailable";
        case BleErrorKind::bluetoothNotEnabled:
            return "bluetoothNotEnabled";
        case BleErrorKind::bluetoothNotAllowed:
            return "bluetoothNotAllowed";
        case BleErrorKind::connectionTimeout:
            return "connectionTimeout";
        case BleErrorKind::deviceDisconnected:
            return "deviceDisconnected";
        case BleErrorKind::notFound:
            return "notFound";
        case BleErrorKind::other:
            break;
    }
    // Reached for `other` and for a value outside the enumeration.
    return "other";
}

}  // namespace quorvel
