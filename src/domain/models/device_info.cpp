/*
 * Falls back from name to model to class label, so a default-constructed description displays
 * "数字传感器".
 */
#include "domain/models/device_info.h"

namespace quorvel {

std::string DeviceInfo::displayName() const {
    return name.empty() ? modelLabel() : name;
}

std::string DeviceInfo::modelLabel() const {
    return model.empty() ? std::string(label(deviceClass())) : model;
}

}  // namespace quorvel
