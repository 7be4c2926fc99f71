#pragma once

#include <memory>

#include "base/observable.h"
#include "host/preferences_store.h"
#include "ui/logic/app_language.h"

namespace quorvel {

// The interface language: Chinese (the default) or English. Every change is shown first and
// stored afterwards.
class LocaleController final : public Observable {
public:
    // Restores the stored choice; `preferences` is null when the store could not be opened.
    // Never fails: if reading fails, Chinese is used and nothing is stored in this run.
    [[nodiscard]] static std::unique_ptr<LocaleController> load(
        std::shared_ptr<PreferencesStore> preferences);

    LocaleController(bool english, std::shared_ptr<PreferencesStore> preferences);

    [[nodiscard]] bool isEnglish() const noexcept { return english_; }
    [[nodiscard]] AppLanguage language() const noexcept {
        return english_ ? AppLanguage::en : AppLanguage::zh;
    }
    // False when changes stay in memory.
    [[nodiscard]] bool persists() const noexcept { return preferences_ != nullptr; }

    void setEnglish(bool english);
    void toggle() { setEnglish(!english_); }

private:
    bool english_;
    std::shared_ptr<PreferencesStore> preferences_;
};

}  // namespace quorvel
