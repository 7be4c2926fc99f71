/*
 * The catalogue is looked up afresh on each call from the published LocaleController, so callers
 * see a language switch.
 */
#include "ui/shell/active_localizations.h"

#include "ui/logic/locale_controller.h"
#include "ui/shell/app_models.h"

namespace quorvel {

const AppTexts& activeLocalizations(const QObject& object) {
    return lookupAppLocalizations(languageCode(readModel<LocaleController>(object).language()));
}

}  // namespace quorvel
