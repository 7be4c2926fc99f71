#pragma once

#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

namespace quorvel::cli::win32 {

// A stream buffer that takes UTF-8 and hands it on as UTF-16, for writing to a Windows console
// with WriteConsoleW: the console then shows Chinese whatever its code page. A character split
// across two writes is held back until it is whole; invalid bytes become U+FFFD.
class ConsoleStreamBuffer : public std::streambuf {
public:
    using Sink = std::function<void(std::wstring_view)>;

    explicit ConsoleStreamBuffer(Sink sink);
    ~ConsoleStreamBuffer() override;
    ConsoleStreamBuffer(const ConsoleStreamBuffer&) = delete;
    ConsoleStreamBuffer& operator=(const ConsoleStreamBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    void write(std::string_view bytes);

    Sink sink_;
    // The start of a character whose remaining bytes have not arrived yet.
    std::string incomplete_;
};

}  // namespace quorvel::cli::win32
