#pragma once

#include <QObject>

#include "l10n/app_localizations.h"

namespace quorvel {

// The catalogue of the interface language, for any object in the application's window tree. A
// widget that shows texts watches the LocaleController and asks again when it notifies.
[[nodiscard]] const AppLocalizations& activeLocalizations(const QObject& object);

}  // namespace quorvel
