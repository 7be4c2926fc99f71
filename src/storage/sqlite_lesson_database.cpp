/*
 * Keeps lessons, their rows and their channel descriptions in one SQLite file, through statements
 * prepared once per connection. Each store call runs inside transaction(), which opens the file on
 * demand, begins, does the work and commits; a failure drops the connection, its statements and
 * the channel cache together, so the next call starts from what is on disk. appendRow() writes a
 * channel's labels once per lesson and from then on only its number, and rows() puts labels and
 * values together again. That works only while the cached numbers agree with the channels table.
 */
#include "storage/sqlite_lesson_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "data/export/local_time.h"
#include "data/export/utf8_path.h"
#include "data/lessons/lesson_store_exception.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Converts maxBytes to a page count; 4096 bytes is SQLite's default page size, and openFile() sets
// no other.
constexpr std::int64_t pageSize = 4096;
// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int busyTimeoutMs = 1000;

// Run at each opening, so it must stay harmless on a file that already has the tables. The
// cascades work only with foreign_keys switched on, as openFile() does. WITHOUT ROWID stores rows
// and entries in primary key order, so one lesson's data lies together, already sorted as rows()
// reads it. row_count repeats what could be counted from rows, which spares lessons() the
// counting; appendRow() keeps the two in step.
constexpr const char* schema = R"sql(
CREATE TABLE IF NOT EXISTS lessons (
    id INTEGER PRIMARY KEY,
    started_ns INTEGER NOT NULL,
    closed INTEGER NOT NULL DEFAULT 0,
    exported_rows INTEGER NOT NULL DEFAULT 0,
    row_count INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS channels (
    lesson_id INTEGER NOT NULL REFERENCES lessons(id) ON DELETE CASCADE,
    channel INTEGER NOT NULL,
    sensor_id TEXT NOT NULL,
    sensor_name TEXT NOT NULL,
    device_class INTEGER NOT NULL,
    alias INTEGER,
    channel_id INTEGER NOT NULL,
    channel_name TEXT NOT NULL,
    channel_kind INTEGER NOT NULL,
    unit TEXT NOT NULL,
    decimals INTEGER NOT NULL,
    PRIMARY KEY (lesson_id, channel)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS rows (
    lesson_id INTEGER NOT NULL REFERENCES lessons(id) ON DELETE CASCADE,
    row_index INTEGER NOT NULL,
    time_ns INTEGER NOT NULL,
    PRIMARY KEY (lesson_id, row_index)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS entries (
    lesson_id INTEGER NOT NULL REFERENCES lessons(id) ON DELETE CASCADE,
    row_index INTEGER NOT NULL,
    position INTEGER NOT NULL,
    channel INTEGER NOT NULL,
    value REAL NOT NULL,
    PRIMARY KEY (lesson_id, row_index, position)
) WITHOUT ROWID;
)sql";

std::int64_t nanosecondsOf(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// Undoes nanosecondsOf(), except that a clock with ticks coarser than a nanosecond cuts off the
// remainder.
std::chrono::system_clock::time_point timeOf(std::int64_t nanoseconds) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(nanoseconds)));
}

// Tells apart every way a channel was recorded: two entries share a number only when they would
// be shown and exported alike.
std::string channelKey(const SnapshotEntry& entry) {
    // The value is left out on purpose, since it changes from row to row. channelsOf() rebuilds
    // the same key from the stored columns, so a field added here needs a column, and must be read
    // back there, or known channels would look new after a reopening.
    std::string key;
    for (const std::string* text :
         {&entry.sensorId, &entry.sensorName, &entry.channelName, &entry.unitSymbol}) {
        key += *text;
        // The separator keeps neighbouring fields apart: without it "ab" then "c" would give the
        // same key as "a" then "bc".
        key += '\x1f';
    }
    // The extra 0 or 1 tells a missing alias from an alias of -1: the first gives -1, 0 and the
    // second -1, 1.
    for (int number : {entry.deviceClassId, entry.alias.value_or(-1), entry.alias ? 1 : 0,
                       entry.channelId, entry.channelKindId, entry.decimals}) {
        key += std::to_string(number);
        key += '\x1f';
    }
    return key;
}

// For SQL without parameters or results. Unlike a prepared statement, which compiles only the
// first command of its text, sqlite3_exec() runs the whole list separated by semicolons.
void execute(sqlite3* database, const char* sql) {
    checkSqlite(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

}  // namespace

// Preparing checks the table and column names, so this can be built only after the schema has run.
// It has to be destroyed before the connection is closed.
struct SqliteLessonDatabase::Statements {
    explicit Statements(sqlite3* db)
        : begin(db, "BEGIN IMMEDIATE"),
          beginRead(db, "BEGIN"),
          commit(db, "COMMIT"),
          startLesson(db, "INSERT INTO lessons (started_ns) VALUES (?1)"),
          oldLessons(db,
                     "DELETE FROM lessons WHERE id NOT IN "
                     "(SELECT id FROM lessons ORDER BY id DESC LIMIT ?1)"),
          insertChannel(db,
                        "INSERT INTO channels (lesson_id, channel, sensor_id, sensor_name, "
                        "device_class, alias, channel_id, channel_name, channel_kind, unit, "
                        "decimals) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"),
          insertRow(db, "INSERT INTO rows (lesson_id, row_index, time_ns) VALUES (?1, ?2, ?3)"),
          insertEntry(db,
                      "INSERT INTO entries (lesson_id, row_index, position, channel, value) "
                      "VALUES (?1, ?2, ?3, ?4, ?5)"),
          countRow(db, "UPDATE lessons SET row_count = row_count + 1 WHERE id = ?1"),
          markExported(db, "UPDATE lessons SET exported_rows = ?2 WHERE id = ?1"),
          closeLesson(db, "UPDATE lessons SET closed = 1 WHERE id = ?1"),
          deleteLesson(db, "DELETE FROM lessons WHERE id = ?1"),
          lessons(db,
                  "SELECT id, started_ns, row_count, closed = 0 AND row_count > exported_rows "
                  "FROM lessons WHERE row_count > 0 ORDER BY id DESC"),
          sensors(db,
                  "SELECT lesson_id, sensor_name, alias FROM channels "
                  "ORDER BY lesson_id, channel"),
          channels(db,
                   "SELECT channel, sensor_id, sensor_name, device_class, alias, channel_id, "
                   "channel_name, channel_kind, unit, decimals FROM channels "
                   "WHERE lesson_id = ?1 ORDER BY channel"),
          rows(db, "SELECT row_index, time_ns FROM rows WHERE lesson_id = ?1 ORDER BY row_index"),
          entries(db,
                  "SELECT row_index, channel, value FROM entries WHERE lesson_id = ?1 "
                  "ORDER BY row_index, position") {}

    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through the work.
    SqliteStatement begin;
    // A plain BEGIN takes no write lock, yet lets the several queries of one read see the same
    // state of the file.
    SqliteStatement beginRead;
    SqliteStatement commit;
    SqliteStatement startLesson;
    // Keeps the ?1 highest ids; the cascades remove the channels, rows and entries of the others.
    SqliteStatement oldLessons;
    SqliteStatement insertChannel;
    SqliteStatement insertRow;
    SqliteStatement insertEntry;
    SqliteStatement countRow;
    SqliteStatement markExported;
    SqliteStatement closeLesson;
    SqliteStatement deleteLesson;
    // The fourth column is 1 for a lesson that is not closed and has rows beyond the exported
    // ones: 12 rows with 10 exported give 1, with 12 exported 0. Lessons without rows are not
    // listed.
    SqliteStatement lessons;
    SqliteStatement sensors;
    SqliteStatement channels;
    SqliteStatement rows;
    SqliteStatement entries;
};

// Touches no file; a path that cannot be opened shows up as an exception from the first store
// call.
SqliteLessonDatabase::SqliteLessonDatabase(fs::path path, std::optional<std::uint64_t> maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

SqliteLessonDatabase::~SqliteLessonDatabase() {
    close();
}

// The statements go first, because sqlite3_close() refuses to close a connection that still has
// unfinalized ones. May be called repeatedly, and also after a failed opening, when SQLite has
// usually still handed out a handle that must be released.
void SqliteLessonDatabase::close() noexcept {
    statements_.reset();
    channels_.clear();
    if (database_ != nullptr) {
        sqlite3_close(database_);
        database_ = nullptr;
    }
}

SqliteLessonDatabase::Statements& SqliteLessonDatabase::open() {
    if (statements_) {
        return *statements_;
    }
    try {
        openFile();
    } catch (const SqliteException& failure) {
        close();
        // Only a damaged or foreign file is replaced. A locked file or a full disk says nothing
        // against the data, so the file stays where it is and the caller gets the error.
        if (failure.code() != SQLITE_NOTADB && failure.code() != SQLITE_CORRUPT) {
            throw;
        }
        moveAside();
        try {
            // The second attempt is the last: if the new file fails as well, its error goes to the
            // caller.
            openFile();
        } catch (...) {
            close();
            throw;
        }
    } catch (...) {
        close();
        throw;
    }
    return *statements_;
}

void SqliteLessonDatabase::openFile() {
    const fs::path folder = path_.parent_path();
    std::error_code error;
    // An empty folder means a bare file name, which SQLite resolves against the working directory.
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error || !fs::is_directory(folder)) {
            throw LessonStoreException("数据文件夹无法创建");
        }
        // Only a folder of our own: a database named in a shared folder leaves it as it is.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    const std::string name = utf8FromPath(path_);
    // NOMUTEX leaves out SQLite's own locking of the connection, hence the rule of one thread at a
    // time. Opening does not yet read the file, so content that is no database is first noticed by
    // the statements below.
    checkSqlite(sqlite3_open_v2(name.c_str(), &database_,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                nullptr));
    // Set before the journal mode, since that change may itself have to wait for a lock.
    sqlite3_busy_timeout(database_, busyTimeoutMs);
    {
        SqliteStatement journal(database_, "PRAGMA journal_mode = WAL");
        journal.step();
        if (journal.text(0) != "wal") {
            throw SqliteException(SQLITE_READONLY);
        }
    }
    // Both settings belong to the connection and not to the file, so each opening repeats them.
    // SQLite ignores a foreign_keys change inside a transaction, so it must stay outside one.
    execute(database_, "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
    if (maxBytes_) {
        SqliteStatement limit(
            database_,
            "PRAGMA max_page_count = " + std::to_string(std::max<std::int64_t>(
                                             1, static_cast<std::int64_t>(*maxBytes_) / pageSize)));
        limit.step();
    }
    execute(database_, schema);
    // SQLite gives the journal files the database file's permissions.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace, error);
    // Comes last, because open() takes a set statements_ as proof that the connection is
    // completely set up.
    statements_ = std::make_unique<Statements>(database_);
}

void SqliteLessonDatabase::moveAside() {
    const std::string stamp = formatFileStamp(toLocalDateTime(std::chrono::system_clock::now()));
    fs::path aside = path_;
    aside += ".corrupt-" + stamp;
    std::error_code error;
    fs::rename(path_, aside, error);
    // Stopping here keeps the damaged file in place.
    if (error) {
        throw LessonStoreException("数据文件已损坏，且无法移走");
    }
    // The journals follow their database, so the new file does not start beside a foreign
    // write-ahead log. Errors are ignored because either file may be absent.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path journal = path_;
        journal += suffix;
        fs::path journalAside = aside;
        journalAside += suffix;
        fs::rename(journal, journalAside, error);
    }
}

// Cannot be nested, as SQLite refuses a BEGIN inside a transaction. open() stands outside the try
// block because it cleans up after its own failures.
template <typename Work>
void SqliteLessonDatabase::transaction(Access access, Work&& work) {
    Statements& statements = open();
    try {
        (access == Access::write ? statements.begin : statements.beginRead).run();
        work(statements);
        statements.commit.run();
    } catch (...) {
        // SQLite rolls back by itself after some errors, such as a full disk; autocommit is then
        // on again and a ROLLBACK would only fail.
        if (database_ != nullptr && sqlite3_get_autocommit(database_) == 0) {
            sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        close();
        throw;
    }
}

// Gives the key-to-number map of a lesson, read from the file on first use and cached afterwards.
// Must run inside transaction(), which guarantees that statements_ is set. If the query throws
// halfway, the partly filled map is discarded by close().
std::map<std::string, std::int64_t>& SqliteLessonDatabase::channelsOf(LessonId lesson) {
    const auto cached = channels_.find(lesson);
    if (cached != channels_.end()) {
        return cached->second;
    }
    auto& found = channels_[lesson];
    SqliteStatement& query = statements_->channels;
    query.bind(1, lesson);
    while (query.step()) {
        SnapshotEntry entry;
        entry.sensorId = query.text(1);
        entry.sensorName = query.text(2);
        entry.deviceClassId = static_cast<int>(query.integer(3));
        if (const auto alias = query.optionalInteger(4)) {
            entry.alias = static_cast<int>(*alias);
        }
        entry.channelId = static_cast<int>(query.integer(5));
        entry.channelName = query.text(6);
        entry.channelKindId = static_cast<int>(query.integer(7));
        entry.unitSymbol = query.text(8);
        entry.decimals = static_cast<int>(query.integer(9));
        found.emplace(channelKey(entry), query.integer(0));
    }
    query.reset();
    return found;
}

LessonId SqliteLessonDatabase::startLesson(std::chrono::system_clock::time_point started) {
    LessonId id = 0;
    transaction(Access::write, [&](Statements& statements) {
        statements.startLesson.bind(1, nanosecondsOf(started)).run();
        // Read right after the insert, as it reports the connection's latest one; the id column is
        // the rowid itself.
        id = sqlite3_last_insert_rowid(database_);
        // Pruning after the insert counts the new lesson in: with a limit of 3, adding lesson 6 to
        // 3, 4 and 5 drops 3.
        statements.oldLessons.bind(1, static_cast<std::int64_t>(maxLessons)).run();
    });
    return id;
}

// `index` has to count up from 0 without gaps: the primary key refuses a repeated one, and rows()
// treats a gap as damage. Row, new channels, entries and count are committed together or not at
// all.
void SqliteLessonDatabase::appendRow(LessonId lesson, std::size_t index,
                                     const SnapshotRecord& row) {
    transaction(Access::write, [&](Statements& statements) {
        auto& channels = channelsOf(lesson);
        const auto rowIndex = static_cast<std::int64_t>(index);
        statements.insertRow.bind(1, lesson).bind(2, rowIndex).bind(3, nanosecondsOf(row.time));
        statements.insertRow.run();
        std::int64_t position = 0;
        for (const SnapshotEntry& entry : row.entries) {
            // The size is taken before the insertion, so new channels get 0, 1, 2 and so on, while
            // a known key keeps its number.
            auto [found, added] =
                channels.try_emplace(channelKey(entry), static_cast<std::int64_t>(channels.size()));
            if (added) {
                std::optional<std::int64_t> alias;
                if (entry.alias) {
                    alias = *entry.alias;
                }
                statements.insertChannel.bind(1, lesson)
                    .bind(2, found->second)
                    .bind(3, entry.sensorId)
                    .bind(4, entry.sensorName)
                    .bind(5, std::int64_t{entry.deviceClassId})
                    .bind(6, alias)
                    .bind(7, std::int64_t{entry.channelId})
                    .bind(8, entry.channelName)
                    .bind(9, std::int64_t{entry.channelKindId})
                    .bind(10, entry.unitSymbol)
                    .bind(11, std::int64_t{entry.decimals});
                statements.insertChannel.run();
            }
            // run() clears the bindings, so each pass binds all five again. The position keeps the
            // order of the entries within the row.
            statements.insertEntry.bind(1, lesson)
                .bind(2, rowIndex)
                .bind(3, position++)
                .bind(4, found->second)
                .bind(5, entry.value);
            statements.insertEntry.run();
        }
        statements.countRow.bind(1, lesson).run();
    });
}

// `rows` is the total exported so far and replaces the stored figure. An unknown lesson changes
// nothing and raises no error.
void SqliteLessonDatabase::markExported(LessonId lesson, std::size_t rows) {
    transaction(Access::write, [&](Statements& statements) {
        statements.markExported.bind(1, lesson).bind(2, static_cast<std::int64_t>(rows)).run();
    });
}

void SqliteLessonDatabase::closeLesson(LessonId lesson) {
    transaction(Access::write,
                [&](Statements& statements) { statements.closeLesson.bind(1, lesson).run(); });
}

void SqliteLessonDatabase::deleteLesson(LessonId lesson) {
    transaction(Access::write,
                [&](Statements& statements) { statements.deleteLesson.bind(1, lesson).run(); });
    // SQLite may give the highest id out again after its lesson is deleted. Stale numbers would
    // then make appendRow() skip storing the new lesson's channels.
    channels_.erase(lesson);
}

std::vector<LessonSummary> SqliteLessonDatabase::lessons() {
    std::vector<LessonSummary> found;
    transaction(Access::read, [&](Statements& statements) {
        // Holds positions instead of pointers, since `found` may reallocate while it grows.
        std::map<LessonId, std::size_t> byId;
        while (statements.lessons.step()) {
            LessonSummary summary;
            summary.id = statements.lessons.integer(0);
            summary.started = timeOf(statements.lessons.integer(1));
            summary.rows = static_cast<std::size_t>(statements.lessons.integer(2));
            summary.unfinished = statements.lessons.integer(3) != 0;
            byId.emplace(summary.id, found.size());
            found.push_back(std::move(summary));
        }
        statements.lessons.reset();
        while (statements.sensors.step()) {
            const auto lesson = byId.find(statements.sensors.integer(0));
            if (lesson == byId.end()) {
                continue;
            }
            // A sensor named "Volt" with alias 2 is listed as "Volt 2". One with several channels
            // appears once, at the place of its lowest channel number.
            std::string name = statements.sensors.text(1);
            if (const auto alias = statements.sensors.optionalInteger(2)) {
                name += " " + std::to_string(*alias);
            }
            auto& sensors = found[lesson->second].sensors;
            if (std::find(sensors.begin(), sensors.end(), name) == sensors.end()) {
                sensors.push_back(std::move(name));
            }
        }
        statements.sensors.reset();
    });
    return found;
}

// Reads channels, rows and entries in turn and joins them in memory. An unknown lesson gives an
// empty list.
std::vector<SnapshotRecord> SqliteLessonDatabase::rows(LessonId lesson) {
    std::vector<SnapshotRecord> found;
    transaction(Access::read, [&](Statements& statements) {
        std::vector<SnapshotEntry> channels;
        SqliteStatement& channelQuery = statements.channels;
        channelQuery.bind(1, lesson);
        while (channelQuery.step()) {
            SnapshotEntry entry;
            entry.sensorId = channelQuery.text(1);
            entry.sensorName = channelQuery.text(2);
            entry.deviceClassId = static_cast<int>(channelQuery.integer(3));
            if (const auto alias = channelQuery.optionalInteger(4)) {
                entry.alias = static_cast<int>(*alias);
            }
            entry.channelId = static_cast<int>(channelQuery.integer(5));
            entry.channelName = channelQuery.text(6);
            entry.channelKindId = static_cast<int>(channelQuery.integer(7));
            entry.unitSymbol = channelQuery.text(8);
            entry.decimals = static_cast<int>(channelQuery.integer(9));
            const auto number = static_cast<std::size_t>(channelQuery.integer(0));
            if (number >= channels.size()) {
                channels.resize(number + 1);
            }
            channels[number] = std::move(entry);
        }
        channelQuery.reset();
        statements.rows.bind(1, lesson);
        while (statements.rows.step()) {
            // Entries find their row by position in `found`, so the indices must be 0, 1, 2 and so
            // on. With 0, 1, 3 the third row arrives while the size is 2, and the read fails.
            if (statements.rows.integer(0) != static_cast<std::int64_t>(found.size())) {
                throw SqliteException(SQLITE_CORRUPT);
            }
            found.push_back({timeOf(statements.rows.integer(1)), {}});
        }
        statements.rows.reset();
        statements.entries.bind(1, lesson);
        while (statements.entries.step()) {
            const auto rowIndex = static_cast<std::size_t>(statements.entries.integer(0));
            const auto channel = static_cast<std::size_t>(statements.entries.integer(1));
            // Leaves out entries that point to no known row or channel. A negative number becomes
            // huge in the cast and is caught here too.
            if (rowIndex >= found.size() || channel >= channels.size()) {
                continue;
            }
            SnapshotEntry entry = channels[channel];
            entry.value = statements.entries.real(2);
            found[rowIndex].entries.push_back(std::move(entry));
        }
        statements.entries.reset();
    });
    return found;
}

}  // namespace quorvel
