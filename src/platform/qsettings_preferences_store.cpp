/*
 * Keeps preferences in a QSettings object, translating between its QVariant values and the plain
 * strings and integers of the interface. Both ways of opening a store go through adopt(), which
 * turns down one that reports an error. Reads give nothing for a value that is missing or of the
 * wrong type, and both write methods share write(), which flushes and reports the outcome.
 */
#include "platform/qsettings_preferences_store.h"

#include <QMetaType>
#include <QVariant>

namespace quorvel {

namespace {

// Passes the length along, because a string_view need not end in a zero byte.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::shared_ptr<QSettingsPreferencesStore> QSettingsPreferencesStore::open() {
#ifdef Q_OS_WIN
    constexpr auto format = QSettings::NativeFormat;
#else
    constexpr auto format = QSettings::IniFormat;
#endif
    return adopt(std::make_unique<QSettings>(format, QSettings::UserScope, QStringLiteral("Pelzar"),
                                             QStringLiteral("Quorvel")));
}

std::shared_ptr<QSettingsPreferencesStore> QSettingsPreferencesStore::openFile(
    const QString& fileName) {
    return adopt(std::make_unique<QSettings>(fileName, QSettings::IniFormat));
}

std::shared_ptr<QSettingsPreferencesStore> QSettingsPreferencesStore::adopt(
    std::unique_ptr<QSettings> settings) {
    // A store we cannot read would be overwritten by our first write: leave it alone.
    if (settings->status() != QSettings::NoError) {
        // Callers get a null pointer here and have to check for it before using the store.
        return nullptr;
    }
    return std::make_shared<QSettingsPreferencesStore>(std::move(settings));
}

std::optional<std::string> QSettingsPreferencesStore::readString(std::string_view key) const {
    // A missing key gives an invalid QVariant, whose type is not QString either, so it ends in the
    // same empty result.
    const QVariant value = settings_->value(toQString(key));
    // An ini value with a comma reads as a list: not a string we wrote.
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

std::optional<std::int64_t> QSettingsPreferencesStore::readInt(std::string_view key) const {
    const QVariant value = settings_->value(toQString(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    // An ini file gives numbers back as text, so the value is parsed: "42" reads as 42, while
    // "abc" clears the flag and gives nothing.
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

bool QSettingsPreferencesStore::writeString(std::string_view key, std::string_view value) {
    return write(key, toQString(value));
}

bool QSettingsPreferencesStore::writeInt(std::string_view key, std::int64_t value) {
    return write(key, static_cast<qlonglong>(value));
}

// setValue() only changes the copy in memory. sync() carries it to the store, so the status tells
// about this write only when it is asked for afterwards.
bool QSettingsPreferencesStore::write(std::string_view key, const QVariant& value) {
    settings_->setValue(toQString(key), value);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace quorvel
