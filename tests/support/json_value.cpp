/*
 * A recursive descent parser that builds a JsonValue tree in one pass, and the accessors that read
 * it. The parse methods share one position: each starts at the first character of its value and
 * leaves the position just past it, so they must run in text order. Errors throw at once with the
 * current offset, and no partial result is returned.
 */
#include "tests/support/json_value.h"

#include <charconv>
#include <stdexcept>

namespace quorvel::test_support {
namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonValue parseDocument() {
        JsonValue value = parseValue();
        // Whitespace may follow the value, but nothing else: "1 2" fails at offset 2.
        skipSpace();
        if (position_ != text_.size()) {
            fail("trailing characters");
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(position_));
    }

    void skipSpace() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\n' ||
                                            text_[position_] == '\r' || text_[position_] == '\t')) {
            ++position_;
        }
    }

    // Whitespace is skipped even when the match fails, so a following error gives the offset of
    // the unexpected character.
    bool consume(char expected) {
        skipSpace();
        if (position_ < text_.size() && text_[position_] == expected) {
            ++position_;
            return true;
        }
        return false;
    }

    void expect(char expected) {
        if (!consume(expected)) {
            fail(std::string("expected '") + expected + "'");
        }
    }

    // Near the end substr yields a shorter view, which simply compares unequal. What follows the
    // word is left to the caller: "truex" gives true, then fails as trailing characters.
    bool consumeWord(std::string_view word) {
        if (text_.substr(position_, word.size()) == word) {
            position_ += word.size();
            return true;
        }
        return false;
    }

    JsonValue parseValue() {
        skipSpace();
        if (position_ >= text_.size()) {
            fail("unexpected end");
        }
        const char first = text_[position_];
        if (first == '{') {
            return {parseObject()};
        }
        if (first == '[') {
            return {parseArray()};
        }
        if (first == '"') {
            return {parseString()};
        }
        if (consumeWord("true")) {
            return {true};
        }
        if (consumeWord("false")) {
            return {false};
        }
        if (consumeWord("null")) {
            return {nullptr};
        }
        // Whatever matched nothing above lands here, so a misspelt word such as "nul" is reported
        // as an invalid value.
        return {parseNumber()};
    }

    JsonValue::Object parseObject() {
        expect('{');
        JsonValue::Object members;
        // The empty object is settled first because the loop demands a member each time round.
        // That also rejects a trailing comma: {"a":1,} fails at offset 7, where a key must start.
        if (consume('}')) {
            return members;
        }
        do {
            // parseString does not skip whitespace itself, since inside a string it is content.
            skipSpace();
            std::string key = parseString();
            expect(':');
            members.emplace_back(std::move(key), parseValue());
        } while (consume(','));
        expect('}');
        return members;
    }

    JsonValue::Array parseArray() {
        expect('[');
        JsonValue::Array elements;
        // As with objects, the loop needs an element after each comma, so [1,] fails at offset 3
        // as an invalid value.
        if (consume(']')) {
            return elements;
        }
        do {
            elements.push_back(parseValue());
        } while (consume(','));
        expect(']');
        return elements;
    }

    std::string parseString() {
        if (position_ >= text_.size() || text_[position_] != '"') {
            fail("expected a string");
        }
        ++position_;
        std::string result;
        while (true) {
            if (position_ >= text_.size()) {
                fail("unterminated string");
            }
            const char c = text_[position_++];
            if (c == '"') {
                return result;
            }
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed
            // and be rejected as control characters. With it they are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("control character in string");
            }
            if (c != '\\') {
                result += c;
                continue;
            }
            if (position_ >= text_.size()) {
                fail("unterminated escape");
            }
            const char escaped = text_[position_++];
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                    result += escaped;
                    break;
                case 'b':
                    result += '\b';
                    break;
                case 'f':
                    result += '\f';
                    break;
                case 'n':
                    result += '\n';
                    break;
                case 'r':
                    result += '\r';
                    break;
                case 't':
                    result += '\t';
                    break;
                default:
                    // \u escapes do not occur in the documents these tests read.
                    fail("unsupported escape");
            }
        }
    }

    // Takes the longest run of number characters, then requires from_chars to use all of it. "1-2"
    // is rejected because conversion stops at the minus sign, and "1e999" because it is out of
    // range.
    double parseNumber() {
        const std::size_t start = position_;
        while (position_ < text_.size() &&
               std::string_view("+-0123456789.eE").find(text_[position_]) !=
                   std::string_view::npos) {
            ++position_;
        }
        double value = 0.0;
        const auto [end, error] =
            std::from_chars(text_.data() + start, text_.data() + position_, value);
        if (start == position_ || error != std::errc{} || end != text_.data() + position_) {
            // Moves back so that the error names the start of the value, not the end of the run.
            position_ = start;
            fail("invalid value");
        }
        return value;
    }

    // Only a view, so the text must outlive the parser. The finished tree holds its own copies of
    // strings.
    std::string_view text_;
    std::size_t position_ = 0;
};

// Returns a reference into the value, which must outlive it. Testing with get_if lets the error
// name the expected kind.
template <typename T>
const T& as(const JsonValue& value, const char* kind) {
    if (const T* held = std::get_if<T>(&value.data)) {
        return *held;
    }
    throw std::runtime_error(std::string("JSON: not ") + kind);
}

}  // namespace

bool JsonValue::boolean() const {
    return as<bool>(*this, "a boolean");
}

double JsonValue::number() const {
    return as<double>(*this, "a number");
}

const std::string& JsonValue::string() const {
    return as<std::string>(*this, "a string");
}

const JsonValue::Array& JsonValue::array() const {
    return as<Array>(*this, "an array");
}

const JsonValue::Object& JsonValue::object() const {
    return as<Object>(*this, "an object");
}

// Searches in document order, so the first of duplicate names wins, and a value that is not an
// object fails in object(). The result refers into this tree: a reference taken from
// parseJson(text)["a"] dangles once that statement ends.
const JsonValue& JsonValue::operator[](std::string_view key) const {
    for (const auto& [name, value] : object()) {
        if (name == key) {
            return value;
        }
    }
    throw std::runtime_error("JSON: no member '" + std::string(key) + "'");
}

JsonValue parseJson(std::string_view text) {
    return Parser(text).parseDocument();
}

}  // namespace quorvel::test_support
