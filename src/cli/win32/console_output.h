#pragma once

#include <memory>
#include <streambuf>

#include "cli/win32/console_stream_buffer.h"

namespace quorvel::cli::win32 {

// While it lives, std::cout and std::cerr write to a console as UTF-16 when they are attached to
// one. Redirected to a file or a pipe they stay byte streams, so the file receives UTF-8.
class ConsoleOutput {
public:
    ConsoleOutput();
    ~ConsoleOutput();
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

private:
    std::unique_ptr<ConsoleStreamBuffer> out_;
    std::unique_ptr<ConsoleStreamBuffer> err_;
    std::streambuf* originalOut_ = nullptr;
    std::streambuf* originalErr_ = nullptr;
};

}  // namespace quorvel::cli::win32
