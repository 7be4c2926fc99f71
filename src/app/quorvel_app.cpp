#include "app/quorvel_app.h"

#include "l10n/app_texts.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/logic/locale_controller.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/app_locale.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {

QuorvelApp::QuorvelApp(const AppModels& models, QWidget* parent) : QMainWindow(parent) {
    models.publishTo(*this);
    dashboard_ = new DashboardPage(this);
    setCentralWidget(dashboard_);
    dashboard_->setFocus();

    watchModel<LocaleController>(*this, [this] { rebuild(); });
    rebuild();
}

void QuorvelApp::rebuild() {
    // Propagates to every child that has no locale of its own.
    setLocale(localeOf(readModel<LocaleController>(*this).language()));
    setWindowTitle(qs(appTitle));
}

}  // namespace quorvel
