/*
 * Attaches the process to its parent's console and, only if that works, sends stdout and stderr to
 * it.
 */
#include "runner/win32/parent_console.h"

#include <windows.h>

#include <cstdio>

namespace quorvel::win32 {

bool attachParentConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) {
        return false;
    }
    FILE* stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
    return true;
}

}  // namespace quorvel::win32
