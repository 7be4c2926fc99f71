#pragma once

#include <QTranslator>
#include <memory>

#include "base/subscription.h"
#include "ui/logic/app_language.h"
#include "ui/logic/locale_controller.h"

namespace quorvel {

// Keeps Qt in the interface language: the default locale, and Qt's own translations of its
// standard controls (buttons of dialogs, context menus of text fields). Each switch reaches every
// widget as a LanguageChange event, on which it rebuilds its texts.
//
// It follows the LocaleController from construction on. Create it before any screen subscribes
// to the controller, so that Qt has switched when the screens rebuild their texts.
class LanguageSwitcher {
public:
    explicit LanguageSwitcher(LocaleController& locale);
    LanguageSwitcher(const LanguageSwitcher&) = delete;
    LanguageSwitcher& operator=(const LanguageSwitcher&) = delete;
    ~LanguageSwitcher();

private:
    void apply(AppLanguage language);

    // Null when Qt has no translation for the language: its controls then stay in English.
    std::unique_ptr<QTranslator> translator_;
    Subscription subscription_;
};

}  // namespace quorvel
