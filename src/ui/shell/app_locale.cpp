/*
 * Maps between Qt locales and the interface languages. Only the language part of a locale counts,
 * so zh_TW and zh_CN both give zh.
 */
#include "ui/shell/app_locale.h"

#include <stdexcept>
#include <string>

namespace quorvel {

std::optional<AppLanguage> supportedLanguage(const QLocale& locale) {
    switch (locale.language()) {
        case QLocale::English:
            return AppLanguage::en;
        case QLocale::Chinese:
            return AppLanguage::zh;
        default:
            return std::nullopt;
    }
}

// Shares the mapping of supportedLanguage(), so a language added there is accepted here too; the
// message below lists the languages by hand.
AppLanguage lookupAppLanguage(const QLocale& locale) {
    if (const std::optional<AppLanguage> language = supportedLanguage(locale)) {
        return *language;
    }
    throw std::invalid_argument("unsupported locale " + locale.name().toStdString() +
                                ": the interface is in Chinese (zh) and English (en)");
}

// supportedLanguage() maps each result back to the same language.
QLocale localeOf(AppLanguage language) {
    return language == AppLanguage::en ? QLocale(QLocale::English)
                                       : QLocale(QLocale::Chinese, QLocale::China);
}

}  // namespace quorvel
