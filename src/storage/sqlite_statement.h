#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/lessons/lesson_store_exception.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quorvel {

// A failure of SQLite: what() says why in the user's words, code() is SQLite's primary result
// code (SQLITE_FULL, SQLITE_NOTADB...).
class SqliteException : public LessonStoreException {
public:
    explicit SqliteException(int code);

    [[nodiscard]] int code() const noexcept { return code_; }

private:
    int code_;
};

// One prepared statement, reset after every use; values are bound by position (from 1), never
// spliced into the text. Failures throw LessonStoreException.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* database, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, std::string_view value);
    SqliteStatement& bind(int index, std::optional<std::int64_t> value);

    // Steps once: true while there is a row to read.
    bool step();
    // Runs a statement that returns no row, then resets it.
    void run();
    void reset();

    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] std::optional<std::int64_t> optionalInteger(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] std::string text(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Throws SqliteException for an SQLite result code that is not success.
void checkSqlite(int result);

}  // namespace quorvel
