#pragma once

#include <QString>
#include <string>

namespace quorvel {

// The screens' texts come from the catalogue as UTF-8.
[[nodiscard]] inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace quorvel
