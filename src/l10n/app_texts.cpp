/*
 * Maps a language code to one of two catalogues built at compile time, by exact comparison with
 * the code each catalogue carries, so the codes are spelled only in the catalogues.
 */
#include "l10n/app_texts.h"

#include <stdexcept>
#include <string>

namespace quorvel {

// Must accept the same codes as lookupAppLocalizations: a code that passes here never makes that
// function throw. A new catalogue therefore needs a branch in both.
bool isSupportedLanguage(std::string_view languageCode) noexcept {
    return languageCode == englishTexts.languageCode || languageCode == chineseTexts.languageCode;
}

// Returns a reference to a catalogue with static storage, so callers may keep it for the life of
// the program and switch language by looking up again.
const AppTexts& lookupAppLocalizations(std::string_view languageCode) {
    if (languageCode == englishTexts.languageCode) {
        return englishTexts;
    }
    if (languageCode == chineseTexts.languageCode) {
        return chineseTexts;
    }
    // The view is copied into a std::string because the message is built by string concatenation.
    // For "fr" it reads: no interface texts for the language "fr".
    throw std::invalid_argument("no interface texts for the language \"" +
                                std::string(languageCode) + "\"");
}

}  // namespace quorvel
