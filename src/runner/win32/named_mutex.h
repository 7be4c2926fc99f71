#pragma once

namespace quorvel::win32 {

// A named mutex held from construction to destruction, which tells whether another holder (a
// running copy of the program) already had it.
class NamedMutex {
public:
    explicit NamedMutex(const wchar_t* name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // False too when the mutex could not be created at all: the program then runs without
    // single-instance protection rather than not at all.
    [[nodiscard]] bool alreadyExisted() const noexcept;

private:
    void* handle_ = nullptr;
    bool alreadyExisted_ = false;
};

}  // namespace quorvel::win32
