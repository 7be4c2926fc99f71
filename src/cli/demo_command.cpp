/*
 * Runs simulated sensors for a set time, prints a row of readings at each interval and exports the
 * rows as CSV. runDemo checks the options, chooses a virtual or a real event loop and passes it to
 * runOn, which starts the DemoRun coroutine and moves the loop on in slices until that coroutine
 * is done. Inside it, adding sensors, recording and exporting follow one another. Wrong options
 * and failed runs both end with a message on the error stream and status 1.
 */
#include "cli/demo_command.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/delay.h"
#include "base/manual_event_loop.h"
#include "base/real_time_event_loop.h"
#include "base/task.h"
#include "cli/cli_path_service.h"
#include "cli/lesson_database_opener.h"
#include "data/data_recorder.h"
#include "data/export/csv_text.h"
#include "data/export/file_save_exception.h"
#include "data/export/inline_file_writer.h"
#include "data/export/local_time.h"
#include "data/export/text_file.h"
#include "data/export/utf8_path.h"
#include "data/lessons/inline_lesson_work_queue.h"
#include "data/lessons/lesson_store.h"
#include "data/sensor_repository.h"
#include "data/sensor_status.h"
#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport_exception.h"
#include "l10n/app_texts.h"
#include "l10n/display_texts.h"

namespace quorvel::cli {
namespace {

using namespace std::chrono_literals;
using Nanoseconds = std::chrono::nanoseconds;

constexpr int maxSensorsPerKind = 100;
// A day, so that the number of rows the loop walks through stays bounded.
constexpr double maxSeconds = 86400.0;
// Keeps the interval above zero, since recordRows divides by it. Together with maxSeconds it
// limits a run to 86400 / 0.001 = 86,400,000 rows.
constexpr double minRecordInterval = 0.001;
// How far the loop runs between two looks at whether the demo has finished.
constexpr Nanoseconds loopSlice = 100ms;

struct DemoOptions {
    int voltmeters = 1;
    int ammeters = 1;
    double seconds = 5.0;
    double recordEvery = 1.0;
    std::optional<std::string> csvPath;
    std::optional<std::string> storePath;
    std::string language = "zh";
    bool virtualTime = false;
};

// A wrong command line; the message says what to change.
struct UsageError {
    std::string message;
};

// Accepts a text only if the number fills it completely: "5s" stops at the "s" and gives nothing.
// An empty text, a leading space or plus sign and a value too large for the type give nothing
// either.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int parseCount(std::string_view option, std::string_view text) {
    const auto value = parseWhole<int>(text);
    if (!value || *value < 0 || *value > maxSensorsPerKind) {
        throw UsageError{std::string(option) + " takes a whole number from 0 to " +
                         std::to_string(maxSensorsPerKind) + ", not '" + std::string(text) + "'"};
    }
    return *value;
}

// `range` is only wording for the message, so callers must keep it in step with `min` and
// maxSeconds.
double parseSeconds(std::string_view option, std::string_view text, double min,
                    std::string_view range) {
    const auto value = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan". Both range tests are false for nan, so without the
    // isfinite test it would be accepted.
    if (!value || !std::isfinite(*value) || *value < min || *value > maxSeconds) {
        throw UsageError{std::string(option) + " takes a number of seconds " + std::string(range) +
                         ", not '" + std::string(text) + "'"};
    }
    return *value;
}

// An option that takes a value consumes the next argument whatever it looks like: in `--csv
// --store`, "--store" becomes the file path. When an option is repeated, the last value counts.
DemoOptions parseOptions(std::span<const std::string> arguments) {
    DemoOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--virtual-time") {
            options.virtualTime = true;
            continue;
        }
        // This list and the chain below must match. The chain ends by treating whatever is left as
        // --lang, so a name added only here would have its value checked as a language.
        const bool takesValue = option == "--voltmeters" || option == "--ammeters" ||
                                option == "--seconds" || option == "--record-every" ||
                                option == "--csv" || option == "--store" || option == "--lang";
        if (!takesValue) {
            throw UsageError{"unknown option '" + option + "'"};
        }
        if (i + 1 == arguments.size()) {
            throw UsageError{option + " needs a value"};
        }
        const std::string& value = arguments[++i];
        if (option == "--voltmeters") {
            options.voltmeters = parseCount(option, value);
        } else if (option == "--ammeters") {
            options.ammeters = parseCount(option, value);
        } else if (option == "--seconds") {
            options.seconds = parseSeconds(option, value, 0.0, "from 0 to 86400");
        } else if (option == "--record-every") {
            options.recordEvery =
                parseSeconds(option, value, minRecordInterval, "from 0.001 to 86400");
        } else if (option == "--csv") {
            if (value.empty()) {
                throw UsageError{"--csv needs a file path"};
            }
            options.csvPath = value;
        } else if (option == "--store") {
            if (value.empty()) {
                throw UsageError{"--store needs a file path"};
            }
            options.storePath = value;
        } else if (value == "zh" || value == "en") {
            options.language = value;
        } else {
            throw UsageError{"--lang takes zh or en, not '" + value + "'"};
        }
    }
    return options;
}

// Refuses a --csv path that cannot be written before the demo runs for minutes in vain.
void checkCsvPath(const std::string& text) {
    const std::filesystem::path path = pathFromUtf8(text);
    std::error_code error;
    // A failed check returns false instead of throwing. Here the path then passes on to the next
    // check; there a folder that cannot be examined is refused.
    if (std::filesystem::is_directory(path, error)) {
        throw UsageError{"--csv names a folder, not a file: '" + text + "'"};
    }
    // A bare name such as "rows.csv" has an empty parent path, which names no folder, so the
    // current folder is checked instead.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error)) {
        throw UsageError{"--csv names a file in a folder that does not exist: '" + text + "'"};
    }
}

// One run of the demo on a given loop: the sensors, the recording and the export.
class DemoRun {
public:
    // Without --store the database pointer is null, lessons_ stays empty and the recorder is given
    // a null store, so rows are kept by the recorder alone.
    DemoRun(EventLoop& loop, const DemoOptions& options, const PathService& paths, CliOutput output)
        : loop_(loop),
          options_(options),
          output_(output),
          l10n_(lookupAppLocalizations(options.language)),
          lessonDatabase_(options.storePath ? openLessonDatabase(pathFromUtf8(*options.storePath))
                                            : nullptr),
          lessons_(lessonDatabase_
                       ? std::optional<LessonStore>(std::in_place, lessonDatabase_, lessonWork_)
                       : std::nullopt),
          recorder_(loop, paths, files_, lessons_ ? &*lessons_ : nullptr),
          demoTransport_(loop),
          // Simulated sensors need no Bluetooth; the simulated transport never discovers any.
          repository_(std::make_shared<SensorRepository>(loop, demoTransport_, recorder_,
                                                         demoTransport_)) {}

    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;
    // After a normal run runOn has already removed the sensors; this covers leaving runOn by an
    // exception.
    ~DemoRun() { removeSensors(); }

    // The exit status.
    Task<int> run() {
        // A task starts as soon as it is created, so each step is awaited before the next one is
        // called. Otherwise the voltmeters and ammeters could be added interleaved, and recording
        // could begin before all sensors are in. An exception that leaves a step skips the later
        // ones and ends up in this task's result.
        auto addingVoltmeters = addSensors(ChannelKind::voltage, options_.voltmeters);
        co_await addingVoltmeters;
        auto addingAmmeters = addSensors(ChannelKind::current, options_.ammeters);
        co_await addingAmmeters;
        auto recording = recordRows();
        co_await recording;
        auto exporting = exportRows();
        co_return co_await exporting;
    }

    void removeSensors() {
        for (const auto& sensor : repository_->sensors()) {
            repository_->remove(sensor->sensor().id);
        }
    }

private:
    Task<void> addSensors(ChannelKind kind, int count) {
        for (int i = 0; i < count; ++i) {
            // Declared outside the try block because both are used after it. A sensor that cannot
            // be added is reported and skipped, and the others are still tried; the exit status
            // does not change. Other exception types end the run.
            std::optional<std::string> failure;
            std::shared_ptr<SensorController> sensor;
            try {
                auto adding = repository_->addDemoSensor(kind);
                sensor = co_await adding;
            } catch (const SensorTransportException& error) {
                failure = error.what();
            }
            if (failure) {
                output_.err << l10n_.addSensorFailed(*failure) << "\n";
                continue;
            }
            output_.out << sensorDisplayName(l10n_, sensor->info(), sensor->alias()) << " ("
                        << sensor->sensor().id
                        << "): " << sensorStatusText(l10n_, sensorStatus(*sensor).detailedKind);
            // A sensor can be added and still carry an error, which is shown after its status.
            if (const auto& error = sensor->lastError()) {
                output_.out << " - " << *error;
            }
            output_.out << "\n";
        }
    }

    // A row every interval from the moment the sensors are in, the first after one interval.
    Task<void> recordRows() {
        // Both times become whole nanoseconds, so the division below is done on integers: 0.1 s is
        // 100,000,000 ns and fits exactly 50 times into 5 s.
        const auto interval =
            std::chrono::round<Nanoseconds>(std::chrono::duration<double>(options_.recordEvery));
        const auto total =
            std::chrono::round<Nanoseconds>(std::chrono::duration<double>(options_.seconds));
        const auto start = loop_.now();
        // The division drops an unfinished interval. With 5 s and a row every 2 s there are two
        // rows, at 2 s and 4 s, and the wait after the loop covers the last second.
        const std::int64_t rows = total / interval;
        for (std::int64_t row = 1; row <= rows; ++row) {
            // The wait is measured from the start and not from the previous row, so the time spent
            // on printing and storing does not add up. If row 3 at an interval of 1 s is reached
            // after 2.2 s, the wait is 0.8 s.
            auto waiting = delay(loop_, start + row * interval - loop_.now());
            co_await waiting;
            if (!recordRow()) {
                break;
            }
        }
        // This also applies after the recorder has filled up: the demo still lasts the requested
        // time.
        const auto rest = start + total - loop_.now();
        if (rest > Nanoseconds::zero()) {
            auto waiting = delay(loop_, rest);
            co_await waiting;
        }
    }

    // False once the recorder is full: later rows could not be stored either. A row is printed
    // once it is stored, when there is a store.
    bool recordRow() {
        // A refused snapshot has two causes, told apart by the row count below. A full recorder
        // ends the recording; otherwise there was nothing to read this time, and the next interval
        // tries again.
        if (repository_->recordSnapshot()) {
            // The first failure to store is reported once, not again for each row. Printing and
            // recording go on regardless.
            if (recorder_.saveFailure() && !saveFailureShown_) {
                saveFailureShown_ = true;
                output_.err << l10n_.lessonNotSaved(*recorder_.saveFailure()) << "\n";
            }
            printRow(recorder_.records().back());
            // Makes each row visible at once, even when the output goes to a pipe or a file.
            output_.out.flush();
            return true;
        }
        if (recorder_.rowCount() >= DataRecorder::maxRecords) {
            output_.err << "The recorder holds its maximum of " << DataRecorder::maxRecords
                        << " rows; recording stops.\n";
            return false;
        }
        output_.err << l10n_.noReadingsToRecord << "\n";
        return true;
    }

    void printRow(const SnapshotRecord& record) {
        output_.out << formatTimestamp(toLocalDateTime(record.time));
        const char* separator = "  ";
        for (const SnapshotEntry& entry : record.entries) {
            output_.out << separator << snapshotColumnLabel(l10n_, entry) << " "
                        << csvValueCell(entry.value, entry.decimals);
            if (!entry.unitSymbol.empty()) {
                output_.out << " " << entry.unitSymbol;
            }
            separator = "  |  ";
        }
        output_.out << "\n";
    }

    // Writes directly to the --csv path if there is one, else leaves the choice of folder and name
    // to the recorder. Having no rows is not a failure and gives status 0. Only FileSaveException
    // is reported here; other exceptions pass through the task to runDemo.
    Task<int> exportRows() {
        if (recorder_.isEmpty()) {
            output_.out << l10n_.noRecordsToExport << "\n";
            co_return 0;
        }
        // Uses the same labels as printRow. It lives in the coroutine frame, so it still exists
        // while this coroutine waits for exportCsv.
        const ColumnLabeler labelFor = [this](const SnapshotEntry& entry) {
            return snapshotColumnLabel(l10n_, entry);
        };
        std::optional<std::string> failure;
        try {
            std::filesystem::path path;
            if (options_.csvPath) {
                path = pathFromUtf8(*options_.csvPath);
                writeTextFile(path, recorder_.buildCsv(labelFor, l10n_.timeHeader));
            } else {
                auto exporting = recorder_.exportCsv(std::string(l10n_.csvFilePrefix), labelFor,
                                                     std::string(l10n_.timeHeader));
                auto saved = co_await exporting;
                path = saved.value_or(std::filesystem::path());
            }
            output_.out << l10n_.savedTo(utf8FromPath(path)) << "\n";
        } catch (const FileSaveException& error) {
            failure = error.what();
        }
        if (failure) {
            output_.err << l10n_.exportFailed(*failure) << "\n";
            co_return 1;
        }
        co_return 0;
    }

    // Members are constructed in this order, whatever the constructor's list says, and destroyed
    // in reverse. The work queue and the database must come before the LessonStore built on them,
    // the file writer and the store before the recorder, and the recorder and the transport before
    // the repository. The loop and the options are only referenced, so they must outlive the run.
    EventLoop& loop_;
    const DemoOptions& options_;
    CliOutput output_;
    const AppTexts& l10n_;
    InlineFileWriter files_;
    InlineLessonWorkQueue lessonWork_;
    std::shared_ptr<LessonDatabase> lessonDatabase_;
    std::optional<LessonStore> lessons_;
    bool saveFailureShown_ = false;
    DataRecorder recorder_;
    DemoTransport demoTransport_;
    std::shared_ptr<SensorRepository> repository_;
};

// Runs the demo on `loop`, letting `runSlice` move the loop on until the demo has finished.
int runOn(EventLoop& loop, const std::function<void()>& runSlice, const DemoOptions& options,
          const PathService& paths, CliOutput output) {
    DemoRun demo(loop, options, paths, output);
    // The call itself runs the coroutine up to its first suspension; after that it moves on only
    // when a slice runs the loop.
    auto running = demo.run();
    while (!running.isDone()) {
        runSlice();
    }
    // Rethrows an exception that ended the coroutine. The lines below are then skipped, and the
    // destructor of `demo` removes the sensors.
    const int status = running.result();
    // Sensors close their links on removal; let what that starts finish before the loop goes.
    demo.removeSensors();
    runSlice();
    return status;
}

int failDemo(CliOutput output, std::string_view message) {
    output.err << "quorvel-cli demo: " << message << "\n"
               << "Usage: quorvel-cli " << demoCommand.usage << "\n";
    return 1;
}

// CliCommand::run has no parameter for a path service, so this adapter supplies the one that reads
// the process environment. runDemo returns only after the run is over, so a local object lives
// long enough.
int runFromProcess(std::span<const std::string> arguments, CliOutput output) {
    const CliPathService paths;
    return runDemo(arguments, output, paths);
}

}  // namespace

// The six spaces after each line break in the summary match the indent that the help output puts
// before its first line.
const CliCommand demoCommand{
    "demo",
    "demo [--voltmeters N] [--ammeters M] [--seconds S] [--record-every SECONDS] [--csv PATH] "
    "[--store PATH] [--lang zh|en] [--virtual-time]",
    "Runs N simulated voltmeters and M ammeters (default 1 each) for S seconds (default 5),\n"
    "      records a row every SECONDS (default 1, fractions allowed), prints each row and\n"
    "      exports the rows as CSV: to PATH, or to the downloads folder under the standard\n"
    "      name. Labels follow --lang (default zh). --virtual-time runs on a virtual clock as\n"
    "      fast as the CPU allows. --store keeps the rows as a lesson in the database PATH\n"
    "      (see `lessons`); each row is printed once it is stored there.",
    runFromProcess,
};

int runDemo(std::span<const std::string> arguments, CliOutput output, const PathService& paths) {
    // Help is recognized only as the sole argument; in `demo --voltmeters 2 --help` it is refused
    // as an unknown option.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        output.out << "Usage: quorvel-cli " << demoCommand.usage << "\n      "
                   << demoCommand.summary << "\n";
        return 0;
    }
    DemoOptions options;
    try {
        options = parseOptions(arguments);
        if (options.csvPath) {
            checkCsvPath(*options.csvPath);
        }
        // A null database is turned into a usage error before any loop exists. The pointer
        // obtained here is dropped again, and DemoRun opens the database for itself.
        if (options.storePath && !openLessonDatabase(pathFromUtf8(*options.storePath))) {
            throw UsageError{"--store: this build keeps no lessons"};
        }
    } catch (const UsageError& error) {
        return failDemo(output, error.message);
    }
    try {
        if (options.virtualTime) {
            // Starting at the current time gives the rows present-day timestamps although the
            // clock is virtual. Each slice moves it on by 100 ms, so a demo of 5 s takes about 50
            // slices.
            ManualEventLoop loop(EventLoop::Clock::now());
            return runOn(
                loop, [&] { loop.advance(loopSlice); }, options, paths, output);
        }
        RealTimeEventLoop loop;
        // runFor sleeps while nothing is due, so the loop in runOn does not spin between two rows.
        return runOn(
            loop, [&] { loop.runFor(loopSlice); }, options, paths, output);
    } catch (const std::exception& error) {
        output.err << "quorvel-cli demo: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace quorvel::cli
