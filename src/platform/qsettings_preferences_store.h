#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "host/preferences_store.h"

namespace quorvel {

// Preferences in QSettings: the registry on Windows, an ini file elsewhere. Every write is
// flushed at once, so a crash loses nothing that was set.
class QSettingsPreferencesStore final : public PreferencesStore {
public:
    // The user's store of "Pelzar"/"Quorvel", or nothing when it cannot be read.
    [[nodiscard]] static std::shared_ptr<QSettingsPreferencesStore> open();
    // An ini file at `fileName`, or nothing when it cannot be read.
    [[nodiscard]] static std::shared_ptr<QSettingsPreferencesStore> openFile(
        const QString& fileName);

    explicit QSettingsPreferencesStore(std::unique_ptr<QSettings> settings)
        : settings_(std::move(settings)) {}

    [[nodiscard]] std::optional<std::string> readString(std::string_view key) const override;
    [[nodiscard]] std::optional<std::int64_t> readInt(std::string_view key) const override;
    bool writeString(std::string_view key, std::string_view value) override;
    bool writeInt(std::string_view key, std::int64_t value) override;

private:
    [[nodiscard]] static std::shared_ptr<QSettingsPreferencesStore> adopt(
        std::unique_ptr<QSettings> settings);
    bool write(std::string_view key, const QVariant& value);

    std::unique_ptr<QSettings> settings_;
};

}  // namespace quorvel
