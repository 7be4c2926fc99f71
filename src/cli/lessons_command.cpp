/*
 * Runs the `lessons` command: turns the arguments into options, picks and opens a database, then
 * prints a table of lessons or writes one lesson as CSV. runLessons drives these steps in that
 * order, so a usage mistake is reported before a database is opened. Usage mistakes travel as
 * LessonsUsageError and store failures as LessonStoreException; both end in runLessons as text on
 * the error stream and exit code 1. The export goes through a DataRecorder, which turns the stored
 * rows into columns and text.
 */
#include "cli/lessons_command.h"

#include <charconv>
#include <exception>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/manual_event_loop.h"
#include "cli/cli_path_service.h"
#include "cli/lesson_database_opener.h"
#include "data/data_recorder.h"
#include "data/export/file_save_exception.h"
#include "data/export/inline_file_writer.h"
#include "data/export/local_time.h"
#include "data/export/text_file.h"
#include "data/export/utf8_path.h"
#include "data/lessons/lesson_store_exception.h"
#include "l10n/app_texts.h"
#include "l10n/display_texts.h"

namespace quorvel::cli {
namespace {

// An empty exportId means listing; an empty storePath means the caller's default database.
struct LessonsOptions {
    std::optional<LessonId> exportId;
    std::optional<std::string> csvPath;
    std::optional<std::string> storePath;
    std::string language = "zh";
};

// Thrown by the parser and caught in runLessons, which prints the message with the usage line.
struct LessonsUsageError {
    std::string message;
};

// Looks for `export ID` only at the front, then reads the rest as pairs of option and value in any
// order. An option given twice keeps its last value. A value is taken as it stands, so `--csv
// --lang` names a file called --lang.
LessonsOptions parseLessonsOptions(std::span<const std::string> arguments) {
    LessonsOptions options;
    std::size_t i = 0;
    if (!arguments.empty() && arguments[0] == "export") {
        if (arguments.size() < 2) {
            throw LessonsUsageError{"export needs a lesson ID"};
        }
        const std::string& text = arguments[1];
        LessonId id = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // from_chars stops at the first character it cannot use, so `end` is compared too: 12x
        // yields 12 with `end` at the x and is refused. An ID too large for LessonId is refused
        // through the error code.
        if (text.empty() || error != std::errc{} || end != text.data() + text.size() || id <= 0) {
            throw LessonsUsageError{"export takes a lesson ID as listed, not '" + text + "'"};
        }
        options.exportId = id;
        i = 2;
    }
    // Starts at 2 after `export ID` and at 0 otherwise; an `export` met in here as an option is
    // reported as unknown.
    for (; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool takesValue = option == "--store" || option == "--csv" || option == "--lang";
        if (!takesValue) {
            throw LessonsUsageError{"unknown option '" + option + "'"};
        }
        // The first test guards the second: after the last argument there is no element to read.
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            throw LessonsUsageError{option + " needs a value"};
        }
        // Steps onto the value, so that the loop's own increment lands on the next option.
        const std::string& value = arguments[++i];
        if (option == "--store") {
            options.storePath = value;
        } else if (option == "--csv") {
            options.csvPath = value;
        } else if (value == "zh" || value == "en") {
            options.language = value;
        } else {
            throw LessonsUsageError{"--lang takes zh or en, not '" + value + "'"};
        }
    }
    // Checked after the loop because --csv may stand anywhere among the options.
    if (options.exportId && !options.csvPath) {
        throw LessonsUsageError{"export needs --csv PATH"};
    }
    if (!options.exportId && options.csvPath) {
        throw LessonsUsageError{"--csv belongs to export"};
    }
    return options;
}

// Keeps the order the database returns. Fields are separated by tabs, and an unfinished lesson
// gets one more than the header names.
void listLessons(LessonDatabase& database, CliOutput output) {
    const auto lessons = database.lessons();
    if (lessons.empty()) {
        output.out << "No lessons are stored.\n";
        return;
    }
    output.out << "ID\tSTARTED\tROWS\tSENSORS\n";
    for (const LessonSummary& lesson : lessons) {
        output.out << lesson.id << "\t" << formatTimestamp(toLocalDateTime(lesson.started)) << "\t"
                   << lesson.rows << "\t";
        // Empty before the first sensor, so that commas stand only between names.
        const char* separator = "";
        for (const std::string& sensor : lesson.sensors) {
            output.out << separator << sensor;
            separator = ", ";
        }
        if (lesson.unfinished) {
            output.out << "\t(not exported)";
        }
        output.out << "\n";
    }
}

int exportLesson(LessonDatabase& database, const LessonsOptions& options, CliOutput output) {
    auto rows = database.rows(*options.exportId);
    // A lesson without rows is treated like an unknown ID, so no file is written for it.
    if (rows.empty()) {
        output.err << "quorvel-cli lessons: no lesson " << *options.exportId << " is stored\n";
        return 1;
    }
    // The recorder builds the columns and the CSV exactly as the record sheet does.
    const ManualEventLoop loop;
    // The recorder keeps references to the loop, the paths and the writer, so they are declared
    // before it and outlive it.
    const CliPathService paths;
    InlineFileWriter files;
    // Made without a lesson store, so exporting here does not mark the lesson as exported in the
    // database.
    DataRecorder recorder(loop, paths, files);
    recorder.restore(*options.exportId, std::move(rows));
    const AppTexts& l10n = lookupAppLocalizations(options.language);
    const ColumnLabeler labelFor = [&l10n](const SnapshotEntry& entry) {
        return snapshotColumnLabel(l10n, entry);
    };
    const std::string text = recorder.buildCsv(labelFor, l10n.timeHeader);
    const std::filesystem::path path = pathFromUtf8(*options.csvPath);
    // Caught here rather than in runLessons, so that the message can use the texts of the chosen
    // language.
    try {
        writeTextFile(path, text);
    } catch (const FileSaveException& error) {
        output.err << l10n.exportFailed(error.what()) << "\n";
        return 1;
    }
    output.out << l10n.savedTo(utf8FromPath(path)) << "\n";
    return 0;
}

int failLessons(CliOutput output, std::string_view message) {
    output.err << "quorvel-cli lessons: " << message << "\n"
               << "Usage: quorvel-cli " << lessonsCommand.usage << "\n";
    return 1;
}

// Fits runLessons to the signature CliCommand needs by supplying the program's own database path,
// which may be absent.
int runLessonsFromProcess(std::span<const std::string> arguments, CliOutput output) {
    return runLessons(arguments, output, CliPathService().lessonDatabase());
}

}  // namespace

const CliCommand lessonsCommand{
    "lessons",
    "lessons [export ID --csv PATH [--lang zh|en]] [--store PATH]",
    "Lists the lessons the program has stored, newest first, or writes lesson ID as the\n"
    "      record sheet's CSV to PATH (labels follow --lang, default zh). --store names the\n"
    "      database; by default the program's own.",
    runLessonsFromProcess,
};

int runLessons(std::span<const std::string> arguments, CliOutput output,
               const std::optional<std::filesystem::path>& defaultStore) {
    // Help is recognised only as the sole argument; among others it is parsed like the rest.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        output.out << "Usage: quorvel-cli " << lessonsCommand.usage << "\n      "
                   << lessonsCommand.summary << "\n";
        return 0;
    }
    LessonsOptions options;
    try {
        options = parseLessonsOptions(arguments);
    } catch (const LessonsUsageError& error) {
        return failLessons(output, error.message);
    }
    // --store wins over the default; with neither there is nothing to open.
    const std::optional<std::filesystem::path> store =
        options.storePath ? std::optional(pathFromUtf8(*options.storePath)) : defaultStore;
    if (!store) {
        return failLessons(output, "no data folder is known; name the database with --store");
    }
    const std::shared_ptr<LessonDatabase> database = openLessonDatabase(*store);
    // Null comes from the opener of a build without a database.
    if (!database) {
        output.err << "quorvel-cli lessons: this build keeps no lessons\n";
        return 1;
    }
    // The database opens at its first use, so a failure to open it can surface here as well as one
    // to read it.
    try {
        if (options.exportId) {
            return exportLesson(*database, options, output);
        }
        listLessons(*database, output);
        return 0;
    } catch (const LessonStoreException& error) {
        output.err << "quorvel-cli lessons: " << utf8FromPath(*store) << ": " << error.what()
                   << "\n";
        return 1;
    }
}

}  // namespace quorvel::cli
