/*
 * Wraps prepared SQLite statements and turns failing result codes into exceptions with a message
 * for the user. A statement is bound, then either run() for its effect or stepped through row by
 * row, reading columns after each step() that returned true, and reset before its next use. The
 * bind calls return the statement so that they can be chained.
 */
#include "storage/sqlite_statement.h"

#include <sqlite3.h>

#include <climits>

namespace quorvel {
namespace {

std::string reasonFor(int code) {
    switch (code) {
        case SQLITE_FULL:
            return "磁盘已满";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "数据库文件正被另一个程序占用";
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "数据文件夹无法写入";
        case SQLITE_IOERR:
            return "读写数据文件时出错";
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return "数据文件已损坏";
        default:
            return std::string("数据库出错：") + sqlite3_errstr(code);
    }
}

// SQLite takes lengths as int, so longer text is refused before the cast could overflow.
int textLength(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        throw SqliteException(SQLITE_TOOBIG);
    }
    return static_cast<int>(text.size());
}

}  // namespace

// The low byte of an extended code is its primary code: 266, a read error, becomes 10,
// SQLITE_IOERR. Callers can thus compare code() with the primary constants.
SqliteException::SqliteException(int code)
    : LessonStoreException(reasonFor(code & 0xff)), code_(code & 0xff) {}

void checkSqlite(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqliteException(result);
    }
}

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
    checkSqlite(sqlite3_prepare_v3(database, sql.data(), textLength(sql), SQLITE_PREPARE_PERSISTENT,
                                   &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    checkSqlite(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    checkSqlite(sqlite3_bind_double(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before
    // step().
    checkSqlite(
        sqlite3_bind_text(statement_, index, value.data(), textLength(value), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::optional<std::int64_t> value) {
    if (value) {
        return bind(index, *value);
    }
    checkSqlite(sqlite3_bind_null(statement_, index));
    return *this;
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        // Resetting makes the statement usable again; the error is already held in `result`.
        sqlite3_reset(statement_);
        checkSqlite(result);
    }
    return false;
}

void SqliteStatement::run() {
    step();
    reset();
}

// The return value is ignored because it only repeats the last step's error. sqlite3_reset() alone
// would keep the old bindings.
void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::optional<std::int64_t> SqliteStatement::optionalInteger(int column) const {
    // integer() would read NULL as 0, so the type is checked first.
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return integer(column);
}

double SqliteStatement::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    // Asked after the text, so that the size is that of the converted form; using it also keeps
    // embedded zero bytes. The copy is needed because SQLite's buffer lasts only until the next
    // step or reset.
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

}  // namespace quorvel
