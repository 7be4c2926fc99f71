#include "runner/win32/named_mutex.h"

#include <windows.h>

namespace quorvel::win32 {

NamedMutex::NamedMutex(const wchar_t* name) : handle_(CreateMutexW(nullptr, TRUE, name)) {
    // Read at once: the error code is only meaningful right after the call.
    alreadyExisted_ = handle_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
}

NamedMutex::~NamedMutex() {
    if (handle_ == nullptr) {
        return;
    }
    // Only the first holder was given ownership; a later one just closes its handle.
    if (!alreadyExisted_) {
        ReleaseMutex(handle_);
    }
    CloseHandle(handle_);
}

bool NamedMutex::alreadyExisted() const noexcept {
    return alreadyExisted_;
}

}  // namespace quorvel::win32
