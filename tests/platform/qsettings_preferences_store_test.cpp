/*
 * Checks that preferences kept in an INI file survive reopening, that values of the wrong kind
 * read as missing, and that a damaged file is refused and left as it was. Each test works on one
 * file in a temporary directory and opens it again, or reads its raw bytes, so that results come
 * from the disk and not from a store's memory.
 */
#include "platform/qsettings_preferences_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "ui/features/card/logic/card_mode_memory.h"

namespace quorvel {
namespace {

class QSettingsPreferencesStoreTest : public ::testing::Test {
protected:
    // The file is closed when this returns, so a store opened next sees the whole contents. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void writeFile(const QByteArray& contents) const {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    QByteArray readFile() const {
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Must come before fileName, which is built from it. The directory is removed along with the
    // fixture.
    QTemporaryDir directory;
    QString fileName = directory.filePath(QStringLiteral("Quorvel.ini"));
};

TEST_F(QSettingsPreferencesStoreTest, ValuesSurviveReopeningUnderTheirExactKeys) {
    {
        // The block ends the store before the file is read, so that nothing is still waiting to be
        // written.
        const auto store = QSettingsPreferencesStore::openFile(fileName);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->writeString("app.theme_mode", "dark"));
        // The value is above 2147483647, so it would not survive being kept as a signed 32-bit
        // number.
        EXPECT_TRUE(store->writeInt("app.accent_color_v3", 4282090230));
        EXPECT_TRUE(store->writeString("app.locale", "en"));
    }
    const QByteArray contents = readFile();
    EXPECT_TRUE(contents.contains("app.theme_mode=dark")) << contents.toStdString();
    EXPECT_TRUE(contents.contains("app.accent_color_v3=4282090230")) << contents.toStdString();

    const auto reopened = QSettingsPreferencesStore::openFile(fileName);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->readString("app.theme_mode"), "dark");
    EXPECT_EQ(reopened->readInt("app.accent_color_v3"), 4282090230);
    EXPECT_EQ(reopened->readString("app.locale"), "en");
}

TEST_F(QSettingsPreferencesStoreTest, MissingOrUnreadableValuesReadAsNothing) {
    // QSettings reads a bare comma as a list separator: a,b becomes a list and not a string, while
    // the quoted "zh,en" stays one string.
    writeFile(
        "[General]\n"
        "app.locale=\"zh,en\"\n"
        "app.accent_color_v3=blue\n"
        "app.theme_mode=a,b\n");
    const auto store = QSettingsPreferencesStore::openFile(fileName);
    ASSERT_NE(store, nullptr);

    EXPECT_EQ(store->readString("app.missing"), std::nullopt);
    EXPECT_EQ(store->readInt("app.missing"), std::nullopt);
    EXPECT_EQ(store->readInt("app.accent_color_v3"), std::nullopt);
    EXPECT_EQ(store->readString("app.theme_mode"), std::nullopt);
    EXPECT_EQ(store->readString("app.locale"), "zh,en");
}

TEST_F(QSettingsPreferencesStoreTest, AStoreThatCannotBeReadIsNotOpenedAndNotOverwritten) {
    // The section header lacks its closing bracket, and the last two bytes are not valid UTF-8.
    const QByteArray corrupt("[General\napp.locale=en\n\xff\xfe");
    writeFile(corrupt);
    EXPECT_EQ(QSettingsPreferencesStore::openFile(fileName), nullptr);
    EXPECT_EQ(readFile(), corrupt);

    // A folder where the file should be.
    EXPECT_EQ(QSettingsPreferencesStore::openFile(directory.path()), nullptr);
}

TEST_F(QSettingsPreferencesStoreTest, CardModesOfSensorsWithAnyIdentifierComeBackAsOneKeyEach) {
    const std::vector<std::string> ids{
        "serial:/dev/ttyUSB0",
        "serial:COM3",
        "AA:BB:CC:00:00:01",
        "aa:bb:cc:00:00:01",
        "a//b",
        "a/b",
        "\\.\\COM10",
        "x=1\n[General]",
        "name, with; \"quotes\"",
        "\xe4\xbc\xa0\xe6\x84\x9f\xe5\x99\xa8",
    };
    // Deals out the modes in turn, starting again at the end of the list. Neighbouring ids, such
    // as "a//b" and "a/b" or the two that differ only in case, thus get neighbouring modes, and a
    // mix-up between them shows.
    const auto modeOf = [](std::size_t index) { return displayModes[index % displayModes.size()]; };
    {
        CardModeMemory memory(QSettingsPreferencesStore::openFile(fileName));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            memory.remember(ids[i], modeOf(i + 1));
        }
    }
    CardModeMemory nextRun(QSettingsPreferencesStore::openFile(fileName));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(nextRun.modeFor(ids[i]), modeOf(i + 1)) << ids[i];
    }
    // QSettings takes a slash in a key for a group. No groups and as many keys as ids mean that no
    // id was split and no two ids fell together.
    const QSettings file(fileName, QSettings::IniFormat);
    EXPECT_TRUE(file.childGroups().isEmpty()) << readFile().toStdString();
    EXPECT_EQ(file.allKeys().size(), static_cast<qsizetype>(ids.size()));
}

}  // namespace
}  // namespace quorvel
