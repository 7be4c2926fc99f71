#pragma once

#include <QObject>

#include "l10n/app_texts.h"

namespace quorvel {

// The catalogue of the interface language, for any object in the application's window tree. A
// widget that shows texts watches the LocaleController and asks again when it notifies.
[[nodiscard]] const AppTexts& activeLocalizations(const QObject& object);

}  // namespace quorvel
