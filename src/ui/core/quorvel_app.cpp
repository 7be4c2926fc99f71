/*
 * Builds the root window once, with a centred title and lead line, and leaves the texts to
 * rebuild(). That runs at the end of construction and again after each notification of the
 * LocaleController, changing the locale and texts but not the widgets.
 */
#include "ui/core/quorvel_app.h"

#include <QFrame>
#include <QVBoxLayout>

#include "ui/core/active_localizations.h"
#include "ui/core/app_font.h"
#include "ui/core/app_locale.h"
#include "ui/core/watch.h"
#include "ui/logic/locale_controller.h"

namespace quorvel {

QuorvelApp::QuorvelApp(const AppModels& models, QWidget* parent) : QMainWindow(parent) {
    // Has to come before any lookup: watchModel below searches upwards from this window and throws
    // if nothing is published.
    models.publishTo(*this);

    auto* home = new QWidget(this);
    title_ = new QLabel(home);
    title_->setFont(textFont(TextStyleRole::displaySmall));
    title_->setAlignment(Qt::AlignCenter);
    auto* divider = new QFrame(home);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedWidth(240);
    lead_ = new QLabel(home);
    lead_->setFont(textFont(TextStyleRole::bodyLarge));
    // The application style sheet matches this property to draw the label in the muted colour.
    lead_->setProperty("muted", true);
    lead_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(home);
    layout->setSpacing(16);
    // Equal stretches above and below keep the block vertically centred.
    layout->addStretch();
    layout->addWidget(title_);
    layout->addWidget(divider, 0, Qt::AlignHCenter);
    layout->addWidget(lead_);
    layout->addStretch();
    setCentralWidget(home);

    watchModel<LocaleController>(*this, [this] { rebuild(); });
    rebuild();
}

void QuorvelApp::rebuild() {
    // Propagates to every child that has no locale of its own.
    setLocale(localeOf(readModel<LocaleController>(*this).language()));
    const AppLocalizations& texts = activeLocalizations(*this);
    setWindowTitle(QString::fromStdString(texts.appTitle()));
    title_->setText(QString::fromStdString(texts.appTitle()));
    lead_->setText(QString::fromStdString(texts.guideLead()));
}

}  // namespace quorvel
