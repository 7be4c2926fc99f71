#pragma once

#include <QLocale>
#include <optional>

#include "ui/logic/app_language.h"

namespace quorvel {

// The language that serves `locale`: English for any "en" locale, Chinese for any "zh" locale
// whatever its region or script, nothing for the rest. QLocale has already mapped deprecated
// language codes to their current ones.
[[nodiscard]] std::optional<AppLanguage> supportedLanguage(const QLocale& locale);

// As supportedLanguage(), but an unsupported locale is an error (std::invalid_argument) whose
// message names it.
[[nodiscard]] AppLanguage lookupAppLanguage(const QLocale& locale);

// The locale the interface runs in: English without a region, or Chinese in China.
[[nodiscard]] QLocale localeOf(AppLanguage language);

}  // namespace quorvel
