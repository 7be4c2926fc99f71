/*
 * Replaces the buffers of std::cout and std::cerr with ones that write to the console, each stream
 * on its own, and puts the original buffers back on destruction.
 */
#include "cli/win32/console_output.h"

#include <windows.h>

#include <iostream>

namespace quorvel::cli::win32 {
namespace {

std::unique_ptr<ConsoleStreamBuffer> consoleBuffer(DWORD standardHandle) {
    HANDLE handle = GetStdHandle(standardHandle);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, and the null result then leaves that stream's own
    // buffer in place.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) {
        return nullptr;
    }
    return std::make_unique<ConsoleStreamBuffer>([handle](std::wstring_view text) {
        DWORD written = 0;
        WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    });
}

}  // namespace

ConsoleOutput::ConsoleOutput()
    : out_(consoleBuffer(STD_OUTPUT_HANDLE)), err_(consoleBuffer(STD_ERROR_HANDLE)) {
    if (out_) {
        // Text written earlier must leave the old buffer first, or it could appear after later
        // output.
        std::cout.flush();
        originalOut_ = std::cout.rdbuf(out_.get());
    }
    if (err_) {
        originalErr_ = std::cerr.rdbuf(err_.get());
    }
}

ConsoleOutput::~ConsoleOutput() {
    // The members are destroyed after this body, so the streams must let go of their buffers here
    // or they would point to freed memory.
    if (originalOut_ != nullptr) {
        std::cout.rdbuf(originalOut_);
    }
    if (originalErr_ != nullptr) {
        std::cerr.rdbuf(originalErr_);
    }
}

}  // namespace quorvel::cli::win32
