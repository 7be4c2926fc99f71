#pragma once

#include <string_view>

#include "l10n/app_texts.h"
#include "ui/logic/accent_option.h"

namespace quorvel {

// The name of `option` in the interface language. The twelve accents are recognised by colour;
// any other colour is named by the option's own label.
[[nodiscard]] std::string_view accentLabel(const AppTexts& localizations,
                                           const AccentOption& option);

}  // namespace quorvel
