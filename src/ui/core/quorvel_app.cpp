#include "ui/core/quorvel_app.h"

#include <QLabel>

#include "ui/core/app_locale.h"
#include "ui/core/locale_controller.h"
#include "ui/core/watch.h"

namespace quorvel {

QuorvelApp::QuorvelApp(const AppModels& models, QWidget* parent) : QMainWindow(parent) {
    models.publishTo(*this);
    // The same in both languages.
    setWindowTitle(QStringLiteral("Quorvel"));

    auto* home = new QLabel(QStringLiteral("Quorvel"), this);
    home->setAlignment(Qt::AlignCenter);
    setCentralWidget(home);

    watchModel<LocaleController>(*this, [this] { rebuild(); });
    rebuild();
}

void QuorvelApp::rebuild() {
    // Propagates to every child that has no locale of its own.
    setLocale(localeOf(readModel<LocaleController>(*this).language()));
}

}  // namespace quorvel
