#pragma once

#include <string>

#include "l10n/app_localizations.h"
#include "ui/logic/accent_option.h"

namespace quorvel {

// The name of `option` in the interface language. The twelve accents are recognised by colour;
// any other colour is named by the option's own label.
[[nodiscard]] std::string accentLabel(const AppLocalizations& localizations,
                                      const AccentOption& option);

}  // namespace quorvel
