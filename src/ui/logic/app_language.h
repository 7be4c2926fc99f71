#pragma once

#include <string_view>

namespace quorvel {

// The languages of the interface.
enum class AppLanguage { zh, en };

// "zh" or "en": the language code that selects the texts.
[[nodiscard]] constexpr std::string_view languageCode(AppLanguage language) {
    return language == AppLanguage::en ? "en" : "zh";
}

}  // namespace quorvel
