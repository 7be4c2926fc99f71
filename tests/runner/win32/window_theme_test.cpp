/*
 * Checks how the light or dark app setting is read from the registry, and that theming a null
 * window is harmless. The registry tests share a fixture that redirects HKEY_CURRENT_USER to an
 * empty key. Both setValue and the code under test therefore work on that key without knowing it,
 * and each test starts with no Personalize key.
 */
#include "runner/win32/window_theme.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

namespace quorvel::win32 {
namespace {

constexpr const wchar_t* personalizeKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Points HKEY_CURRENT_USER of this process at a scratch key for the test's lifetime, so that the
// test never touches the user's real settings.
class ScratchCurrentUser : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time in separate keys: process
        // 4321 gets Software\QuorvelTests\4321.
        scratchPath_ = L"Software\\QuorvelTests\\" + std::to_wstring(GetCurrentProcessId());
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, scratchPath_.c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &scratch_, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, scratch_), ERROR_SUCCESS);
    }

    void TearDown() override {
        // The redirection has to end first. While it lasts, scratchPath_ would be looked up below
        // the scratch key itself, and the delete would miss it.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(scratch_);
        RegDeleteTreeW(HKEY_CURRENT_USER, scratchPath_.c_str());
    }

    static void setValue(const wchar_t* name, DWORD type, const void* data, DWORD size) {
        // RegSetKeyValueW creates the Personalize key when it is missing, so the first call in a
        // test also makes the key.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, personalizeKey, name, type, data, size),
                  ERROR_SUCCESS);
    }

private:
    std::wstring scratchPath_;
    HKEY scratch_ = nullptr;
};

TEST_F(ScratchCurrentUser, ReadsTheAppModeAndTakesLightWhenItIsMissing) {
    EXPECT_TRUE(appsUseLightTheme()) << "no Personalize key";

    // Writing a neighbouring value creates the key but leaves AppsUseLightTheme absent. Its 0 must
    // not be taken for the app mode.
    const DWORD other = 0;
    setValue(L"SystemUsesLightTheme", REG_DWORD, &other, sizeof(other));
    EXPECT_TRUE(appsUseLightTheme()) << "key without the value";

    struct Case {
        const char* name;
        DWORD value;
        bool light;
    };
    const Case cases[] = {{"dark", 0, false}, {"light", 1, true}, {"any non-zero", 2, true}};
    for (const auto& c : cases) {
        setValue(L"AppsUseLightTheme", REG_DWORD, &c.value, sizeof(c.value));
        EXPECT_EQ(appsUseLightTheme(), c.light) << c.name;
    }
}

TEST_F(ScratchCurrentUser, AValueOfAnotherTypeCountsAsMissing) {
    const wchar_t text[] = L"0";
    // The size of REG_SZ data counts the terminating null, which sizeof includes.
    setValue(L"AppsUseLightTheme", REG_SZ, text, sizeof(text));
    EXPECT_TRUE(appsUseLightTheme());
}

TEST(TitleBarTheme, IgnoresANullWindow) {
    applyTitleBarTheme(nullptr, true);
    applyTitleBarTheme(nullptr, false);
}

}  // namespace
}  // namespace quorvel::win32
