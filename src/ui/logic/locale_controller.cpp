#include "ui/logic/locale_controller.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

namespace {

constexpr std::string_view localeKey = "app.locale";
constexpr std::string_view englishCode = "en";
constexpr std::string_view chineseCode = "zh";

}  // namespace

std::unique_ptr<LocaleController> LocaleController::load(
    std::shared_ptr<PreferencesStore> preferences) {
    if (preferences) {
        try {
            const std::optional<std::string> stored = preferences->readString(localeKey);
            const bool english = stored == englishCode;
            return std::make_unique<LocaleController>(english, std::move(preferences));
        } catch (const std::exception&) {
            // Falls through to Chinese.
        }
    }
    return std::make_unique<LocaleController>(false, nullptr);
}

LocaleController::LocaleController(bool english, std::shared_ptr<PreferencesStore> preferences)
    : english_(english), preferences_(std::move(preferences)) {}

void LocaleController::setEnglish(bool english) {
    if (english == english_) {
        return;
    }
    english_ = english;
    notifyListeners();
    if (preferences_) {
        // The current value, not `english`: a listener may have changed it again meanwhile.
        try {
            preferences_->writeString(localeKey, english_ ? englishCode : chineseCode);
        } catch (const std::exception&) {
            // The choice stays in effect for this run.
        }
    }
}

}  // namespace quorvel
