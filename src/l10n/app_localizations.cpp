/*
 * Maps a language code to its shared text catalogue by exact match, so "EN" or "en-US" is refused.
 * A new language has to be added to both functions.
 */
#include "l10n/app_localizations.h"

#include <stdexcept>
#include <string>

#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_zh.h"

namespace quorvel {

bool isSupportedLanguage(std::string_view languageCode) noexcept {
    return languageCode == "en" || languageCode == "zh";
}

const AppLocalizations& lookupAppLocalizations(std::string_view languageCode) {
    // Built once, on the first call; later calls return references to the same objects.
    static const AppLocalizationsEn english{};
    static const AppLocalizationsZh chinese{};
    if (languageCode == "en") {
        return english;
    }
    if (languageCode == "zh") {
        return chinese;
    }
    throw std::invalid_argument("AppLocalizations: unsupported locale \"" +
                                std::string(languageCode) + "\"");
}

}  // namespace quorvel
