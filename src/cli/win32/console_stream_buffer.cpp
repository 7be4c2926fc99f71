#include "cli/win32/console_stream_buffer.h"

#include <algorithm>
#include <utility>

#include "cli/win32/wide_text.h"

namespace quorvel::cli::win32 {
namespace {

// The length of the sequence a UTF-8 lead byte starts; 1 for anything else, which the conversion
// turns into U+FFFD on its own.
std::size_t sequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

// Where the text stops being whole: before a last character that still misses bytes.
std::size_t wholeLength(std::string_view text) {
    const std::size_t lookBack = std::min<std::size_t>(text.size(), 3);
    for (std::size_t back = 1; back <= lookBack; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) != 0x80) {
            return sequenceLength(byte) > back ? text.size() - back : text.size();
        }
    }
    return text.size();
}

}  // namespace

ConsoleStreamBuffer::ConsoleStreamBuffer(Sink sink) : sink_(std::move(sink)) {}

ConsoleStreamBuffer::~ConsoleStreamBuffer() {
    if (!incomplete_.empty()) {
        sink_(wideFromUtf8(incomplete_));
    }
}

ConsoleStreamBuffer::int_type ConsoleStreamBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    write({&byte, 1});
    return c;
}

std::streamsize ConsoleStreamBuffer::xsputn(const char* bytes, std::streamsize count) {
    write({bytes, static_cast<std::size_t>(count)});
    return count;
}

void ConsoleStreamBuffer::write(std::string_view bytes) {
    std::string text = std::exchange(incomplete_, {});
    text.append(bytes);
    const std::size_t whole = wholeLength(text);
    incomplete_.assign(text, whole);
    text.resize(whole);
    if (!text.empty()) {
        sink_(wideFromUtf8(text));
    }
}

}  // namespace quorvel::cli::win32
