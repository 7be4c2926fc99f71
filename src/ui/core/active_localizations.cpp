/*
 * Picks the texts for the language set at the moment of the call, so callers ask again after a
 * language change.
 */
#include "ui/core/active_localizations.h"

#include "ui/core/app_models.h"
#include "ui/logic/locale_controller.h"

namespace quorvel {

const AppTexts& activeLocalizations(const QObject& object) {
    return lookupAppLocalizations(languageCode(readModel<LocaleController>(object).language()));
}

}  // namespace quorvel
