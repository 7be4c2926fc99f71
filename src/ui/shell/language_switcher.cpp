/*
 * Moves Qt's default locale and its translator along with the LocaleController. The constructor
 * applies the current language, then subscribes for later ones. Every switch goes through apply(),
 * which replaces the installed translator and makes sure that a LanguageChange event is sent.
 */
#include "ui/shell/language_switcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QString>

#include "ui/shell/app_locale.h"

namespace quorvel {

namespace {

QString qtTranslationName(AppLanguage language) {
    return language == AppLanguage::en ? QStringLiteral("qtbase_en")
                                       : QStringLiteral("qtbase_zh_CN");
}

}  // namespace

LanguageSwitcher::LanguageSwitcher(LocaleController& locale) {
    apply(locale.language());
    // The listener keeps a reference to the controller, which must outlive this subscription.
    subscription_ = locale.addListener([this, &locale] { apply(locale.language()); });
}

LanguageSwitcher::~LanguageSwitcher() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

void LanguageSwitcher::apply(AppLanguage language) {
    // Set first, because widgets handle the events sent below at once and may format with the
    // default locale.
    QLocale::setDefault(localeOf(language));
    auto next = std::make_unique<QTranslator>();
    const bool loaded =
        next->load(qtTranslationName(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Removing or installing a translator announces the change to every widget; without Qt's
    // translations we announce it ourselves, since the application's own texts change anyway.
    bool announced = false;
    if (translator_) {
        announced = QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (loaded) {
        // The call stands left of the || on purpose: the other way round, a successful removal
        // would skip the installation.
        announced = QCoreApplication::installTranslator(next.get()) || announced;
        translator_ = std::move(next);
    }
    // Without an application object there is nobody to tell.
    if (QCoreApplication* application = QCoreApplication::instance(); application && !announced) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(application, &event);
    }
}

}  // namespace quorvel
