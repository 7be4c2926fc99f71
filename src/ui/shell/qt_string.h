#pragma once

#include <QString>
#include <string_view>

namespace quorvel {

// The screens' texts come from the catalogue as UTF-8.
[[nodiscard]] inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quorvel
