#include "runner/win32/named_mutex.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

namespace quorvel::win32 {
namespace {

// A name of this run only, so that a copy of the program running on the machine cannot interfere.
std::wstring uniqueName() {
    return L"Local\\QuorvelTest.NamedMutex." + std::to_wstring(GetCurrentProcessId());
}

TEST(NamedMutex, TheFirstHolderOwnsItAndASecondOneIsTold) {
    const std::wstring name = uniqueName();
    auto first = std::make_unique<NamedMutex>(name.c_str());
    EXPECT_FALSE(first->alreadyExisted());

    {
        const NamedMutex second(name.c_str());
        EXPECT_TRUE(second.alreadyExisted());
    }
    // A second holder going away leaves the first one holding it.
    EXPECT_TRUE(NamedMutex(name.c_str()).alreadyExisted());

    first.reset();
    EXPECT_FALSE(NamedMutex(name.c_str()).alreadyExisted());
}

TEST(NamedMutex, IsOwnedByItsFirstHolder) {
    const std::wstring name = uniqueName();
    const NamedMutex holder(name.c_str());
    HANDLE same = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
    ASSERT_NE(same, nullptr);
    // Another thread cannot take a mutex that this thread owns.
    DWORD waited = WAIT_FAILED;
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* mutex) -> DWORD { return WaitForSingleObject(static_cast<HANDLE>(mutex), 0); },
        same, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    GetExitCodeThread(thread, &waited);
    CloseHandle(thread);
    CloseHandle(same);
    EXPECT_EQ(waited, static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST(NamedMutex, ANameThatCannotBeCreatedLetsTheProgramRun) {
    // Backslashes beyond the namespace prefix are not allowed in an object name.
    const NamedMutex mutex(L"Local\\Quorvel\\Test\\Invalid");
    EXPECT_FALSE(mutex.alreadyExisted());
}

}  // namespace
}  // namespace quorvel::win32
