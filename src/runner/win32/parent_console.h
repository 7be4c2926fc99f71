#pragma once

namespace quorvel::win32 {

// Lets a GUI program started from a console print there (--help, --version, warnings): attaches
// to the parent's console and reopens the standard streams on it. False when the parent has none.
bool attachParentConsole();

}  // namespace quorvel::win32
