// The whole application with eight simulated sensors streaming, composed as the quorvel program
// composes it: how much CPU and memory it takes, how fast its first frame comes, what its frames
// cost, and what recording, exporting and switching theme or language cost under that load. One
// process is one run; bench/app/app_streaming.sh repeats runs and reports medians. With
// --serial-ports the eight sensors are wired ones on the given lines (simulators in processes of
// their own, started by the script) instead of simulated ones inside the program.

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_model_container.h"
#include "base/subscription.h"
#include "base/task.h"
#include "bench/app/frame_timing_application.h"
#include "bench/app/process_usage.h"
#include "bench/app/scaled_event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "data/transport/ble_transport.h"
#include "data/transport/serial_port_choice.h"
#include "host/channel_messenger.h"
#include "l10n/app_texts.h"
#include "l10n/display_texts.h"
#include "platform/background_file_writer.h"
#include "platform/qsettings_preferences_store.h"
#include "platform/qt_ble_central.h"
#include "platform/qt_event_loop.h"
#include "platform/qt_path_service.h"
#include "platform/qt_serial_ports.h"
#include "platform/qt_system_appearance.h"
#include "runner/app_icon.h"
#include "runner/host_window.h"
#include "ui/features/card/sensor_card.h"
#include "ui/features/class_view/class_view_service.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Microseconds = std::chrono::duration<double, std::micro>;

// Filled by parseOptions alone and read-only afterwards. The defaults describe a run without
// arguments: eight simulated sensors at 10 readings a second, 20 s of streaming in a 1920 by 1080
// window, with neither a soak nor viewers.
struct Options {
    int readingsPerSecond = 10;
    std::chrono::seconds streaming{20};
    int width = 1920;
    int height = 1080;
    // Empty for simulated sensors.
    std::vector<std::string> serialPorts;
    // A soak instead of the usual figures: this long of streaming, with a timed recording.
    std::chrono::minutes soak{0};
    // Class view viewers on loopback while streaming; 0: sharing stays off.
    int viewers = 0;
    // The display mode every card shows while streaming.
    DisplayMode mode = DisplayMode::digital;
};

// Reads the arguments as name and value pairs. An unknown name, or a value outside its range,
// falls through to the last branch and gives an empty result, which main answers with the usage
// text and exit code 2.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string name = argv[index];
        // atoi gives 0 for text that is not a number. The checks for rate, seconds, width, height
        // and soak turn 0 away, while --viewers takes it as sharing off. The two options with text
        // values do not use this number.
        const int value = std::atoi(argv[index + 1]);
        if (name == "--mode" && std::string_view(argv[index + 1]) == "trend") {
            options.mode = DisplayMode::trend;
        } else if (name == "--serial-ports") {
            // split keeps empty parts, so a doubled colon counts as a path of its own.
            const QStringList paths = QString::fromLocal8Bit(argv[index + 1]).split(u':');
            for (const QString& path : paths) {
                options.serialPorts.push_back(path.toStdString());
            }
            // addSensors indexes this list up to maxSensors, so the count has to match exactly.
            // Paths accumulate over repeated uses of the option, so giving it twice with full
            // lists is refused as well.
            if (options.serialPorts.size() != SensorRepository::maxSensors) {
                return std::nullopt;
            }
        } else if (name == "--rate" && (value == 10 || value == 100)) {
            // run divides the rate by 10 to get a whole speed-up, 1 or 10.
            options.readingsPerSecond = value;
        } else if (name == "--seconds" && value > 0) {
            options.streaming = std::chrono::seconds{value};
        } else if (name == "--width" && value >= 480) {
            options.width = value;
        } else if (name == "--height" && value >= 408) {
            options.height = value;
        } else if (name == "--soak" && value >= 2 && value <= 120) {
            // At least two minutes, because soak tests for the end before it tests for the first
            // minute: a soak of one minute would end without the early figures and without
            // starting the recording.
            options.soak = std::chrono::minutes{value};
        } else if (name == "--viewers" && value >= 0 && value <= 200) {
            options.viewers = value;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// A fresh home for the run, so that it starts like a first start and its export lands in a
// throwaway downloads folder, never among the user's settings and files.
std::filesystem::path useThrowawayHome() {
    // mkdtemp replaces the X characters inside this buffer, so it has to be a writable string and
    // not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-app-bench-XXXXXX");
    std::filesystem::path home = mkdtemp(pattern.data());
    std::filesystem::create_directory(home / "Downloads");
    // Has to happen before the application object exists and before any path or setting is looked
    // up. The XDG variables take precedence over HOME, so leaving them set would lead back to the
    // user's own folders.
    setenv("HOME", home.c_str(), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        unsetenv(variable);
    }
    return home;
}

// Lets time pass while timers, sensor data and repaints go on being handled; a plain sleep would
// stop the very work being measured. Only the local loop is quit, so the application carries on
// afterwards.
void runFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// Handles events until the condition holds, and returns false once the limit has passed. The
// condition is tested before the deadline, so one that came true during the last batch of events
// still counts, even slightly late.
template <typename Condition>
bool runUntil(Condition done, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    // Wakes the wait below when nothing else happens.
    QTimer tick;
    // Without this timer, WaitForMoreEvents could block past the deadline in an idle application,
    // and the limit would not be noticed.
    tick.start(std::chrono::milliseconds{5});
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Takes its own copy because nth_element reorders the values. An even count gives the upper of the
// two middle values: for 1, 2, 3, 4 the index is 4 / 2 = 2, so the result is 3. An empty list
// gives zero.
template <typename Value>
Value median(std::vector<Value> values) {
    if (values.empty()) {
        return Value{};
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The viewers' program prints its lines in this same layout, which lets run copy them into this
// output unchanged.
void report(const char* name, double value, const char* unit) {
    std::printf("%-36s %12.3f %s\n", name, value, unit);
}

// Stays all zero when no frame started in the span asked for, so a zero median together with a
// zero count means that nothing was painted.
struct FrameFigures {
    std::size_t count = 0;
    double medianMs = 0;
    double maxMs = 0;
    double medianCpuMs = 0;
    double maxCpuMs = 0;
    double medianPaintedWidgets = 0;
};

// Selects frames by their start, with from included and to excluded. A frame that starts just
// before the end therefore counts with its full duration, and adjoining spans do not count a frame
// twice.
FrameFigures framesBetween(const std::vector<PaintedFrame>& frames, Clock::time_point from,
                           Clock::time_point to) {
    std::vector<double> durations;
    std::vector<double> cpuTimes;
    std::vector<int> painted;
    for (const PaintedFrame& frame : frames) {
        if (frame.start >= from && frame.start < to) {
            durations.push_back(Milliseconds(frame.duration).count());
            cpuTimes.push_back(Milliseconds(frame.cpuTime).count());
            painted.push_back(frame.paintedWidgets);
        }
    }
    FrameFigures figures;
    figures.count = durations.size();
    // The three lists grow together, so this one test also covers max_element on cpuTimes, which
    // must not be dereferenced for an empty list.
    if (!durations.empty()) {
        figures.maxMs = *std::max_element(durations.begin(), durations.end());
        figures.medianMs = median(durations);
        figures.maxCpuMs = *std::max_element(cpuTimes.begin(), cpuTimes.end());
        figures.medianCpuMs = median(cpuTimes);
        figures.medianPaintedWidgets = median(painted);
    }
    return figures;
}

// Adds the sensors one after another, each awaited before the next, so their order is fixed. The
// port list is taken by value because the coroutine can outlive the call that started it; the
// repository is only referenced and has to outlive the coroutine.
Task<void> addSensors(SensorRepository& repository, std::vector<std::string> serialPorts) {
    for (std::size_t index = 0; index < SensorRepository::maxSensors; ++index) {
        if (serialPorts.empty()) {
            // Indexes 0, 2, 4 and 6 become voltage sensors, and 1, 3, 5 and 7 current sensors.
            co_await repository.addDemoSensor(index % 2 == 0 ? ChannelKind::voltage
                                                             : ChannelKind::current);
            continue;
        }
        SerialPortDescription port;
        port.portName = serialPorts[index];
        port.systemLocation = serialPorts[index];
        co_await repository.connect(SerialPortChoice::sensorFor(port));
    }
}

// Started without waiting, so it reports through two references to locals of run, which have to
// live until done is set. A caller learns from done that the export is over and from saved whether
// it succeeded.
Task<void> exportRows(DataRecorder& recorder, std::optional<std::filesystem::path>& saved,
                      bool& done) {
    // The labels are fixed here and not taken from the locale controller, so the column titles do
    // not depend on the language in use.
    const AppTexts& labels = lookupAppLocalizations("zh");
    try {
        saved = co_await recorder.exportCsv(
            std::string(labels.csvFilePrefix),
            [&labels](const SnapshotEntry& entry) { return snapshotColumnLabel(labels, entry); },
            std::string(labels.timeHeader));
    } catch (const std::exception& failure) {
        // The failure ends here, so that done is still set below and the caller stops waiting at
        // once instead of running into its time limit.
        std::fprintf(stderr, "app_streaming: the export failed: %s\n", failure.what());
    }
    done = true;
}

// The size is checked first because all_of is true for an empty list, which would pass before any
// sensor was added. A primary reading shows that data has arrived, not merely that the sensor is
// connected.
bool allStreaming(const SensorRepository& repository) {
    const auto sensors = repository.sensors();
    return sensors.size() == SensorRepository::maxSensors &&
           std::all_of(sensors.begin(), sensors.end(),
                       [](const auto& sensor) { return sensor->primaryReading() != nullptr; });
}

// A long run at the chosen rate: resident memory and frame times after the first minute and at
// the end, with a timed recording of 5000 rows started after that minute. The frame log is
// summarised and emptied every few seconds, so that it takes the same memory all along and the
// figures are the application's.
int soak(FrameTimingApplication& application, const Options& options, const AppModels& models) {
    constexpr std::chrono::seconds window{10};
    constexpr std::size_t rows = 5000;
    // The figures cover only the time since from, which is the latest window, and not the soak so
    // far. The suffix keeps the two sets apart, as in soak_rss_end.
    const auto figures = [&application](const char* when, Clock::time_point from) -> void {
        const FrameFigures frames = framesBetween(application.frames(), from, Clock::now());
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        std::printf("%-36s %12.3f MiB\n", (std::string("soak_rss_") + when).c_str(),
                    static_cast<double>(process_usage::residentKiB()) / 1024.0);
        std::printf("%-36s %12.3f /s\n", (std::string("soak_frames_per_second_") + when).c_str(),
                    static_cast<double>(frames.count) / seconds);
        std::printf("%-36s %12.3f ms\n", (std::string("soak_frame_cpu_median_") + when).c_str(),
                    frames.medianCpuMs);
        std::printf("%-36s %12.3f ms\n", (std::string("soak_frame_median_") + when).c_str(),
                    frames.medianMs);
        // Output to a pipe is normally held back until the buffer fills or the process ends;
        // flushing shows the early figures while the soak is still running.
        std::fflush(stdout);
    };
    auto& timed = models.get<TimedRecorder>();
    const auto started = Clock::now();
    const auto cpuStarted = process_usage::cpuTime();
    Clock::time_point windowStart = Clock::now();
    application.clearFrames();
    bool recording = false;
    while (true) {
        runFor(window);
        const auto elapsed = Clock::now() - started;
        // Time is checked only between windows, so a soak ends at the first window boundary at or
        // after the requested length. The log has not been cleared yet, so the last window is
        // still there to be summarised.
        if (elapsed >= options.soak) {
            figures("end", windowStart);
            break;
        }
        if (!recording && elapsed >= std::chrono::minutes{1}) {
            // Taken before the recording starts, as the baseline against which the end figures can
            // be compared.
            figures("after_first_minute", windowStart);
            // On the sensors' clock: 250 s at 100 readings a second, 2500 s at 10.
            timed.start(std::chrono::milliseconds{500}, rows);
            recording = true;
        }
        // Clearing a vector keeps its capacity, so the log reuses the same memory from window to
        // window. The new window starts only after the clearing.
        application.clearFrames();
        windowStart = Clock::now();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    report("soak_minutes", seconds / 60, "min");
    report("soak_cpu_of_one_core",
           100.0 * std::chrono::duration<double>(process_usage::cpuTime() - cpuStarted).count() /
               seconds,
           "%");
    // Reaches 5000 only in a long enough soak. With simulated sensors at 10 readings a second, a
    // soak of two minutes leaves about one minute for recording, which is about 120 rows at one
    // per 500 ms.
    report("soak_rows_recorded", static_cast<double>(timed.rowsTaken()), "");
    report("rss_peak", static_cast<double>(process_usage::peakResidentKiB()) / 1024.0, "MiB");
    return 0;
}

// Both are points on the steady clock, so run can subtract them directly from the time of the
// first frame.
struct StartTimes {
    Clock::time_point process;
    Clock::time_point main;
};

// Goes through the phases in a fixed order: first frame, sensors, streaming, snapshots, export,
// theme, language. Later phases build on the state left by earlier ones, and the sensors keep
// streaming underneath. Returns 1 as soon as a phase fails; figures printed until then stay in the
// output.
int run(FrameTimingApplication& application, const Options& options, StartTimes started) {
    QtEventLoop qtLoop;
    // The loops and ports are declared before the container that refers to them, so they are
    // destroyed after it. The messenger and the frames port get the unscaled loop, so a speed-up
    // of the sensors does not change their clock.
    ScaledEventLoop sensorsLoop(qtLoop);
    ChannelMessenger messenger(qtLoop);
    // The ports the desktop program passes, with the sensors on the scaled clock.
    const QtSystemAppearance appearance;
    QtPathService paths;
    BackgroundFileWriter files(sensorsLoop);
    QtBleCentral bleCentral(sensorsLoop);
    BleTransport bluetooth(sensorsLoop, bleCentral);
    QtSerialPorts serialPorts(sensorsLoop, nullptr, options.serialPorts);
    AppModelContainer container({.loop = sensorsLoop,
                                 .messenger = messenger,
                                 .paths = paths,
                                 .files = files,
                                 .bluetooth = bluetooth,
                                 .appearance = appearance,
                                 .preferences = QSettingsPreferencesStore::open(),
                                 .animate = true,
                                 .wired = &serialPorts,
                                 .frames = &qtLoop});
    HostWindow host(container.root(), messenger);
    if (!host.create()) {
        std::fputs("app_streaming: the window cannot be created\n", stderr);
        return 1;
    }
    // Sized before it is shown, so that the first frame is already painted at the size being
    // measured.
    container.root().resize(options.width, options.height);
    host.show();
    if (!runUntil([&] { return application.framesPainted() > 0; }, std::chrono::seconds{10})) {
        std::fputs("app_streaming: no frame was painted\n", stderr);
        return 1;
    }
    // Taken after the first frame's paints are done, so both start figures include the cost of
    // that frame.
    const Clock::time_point firstFrame = Clock::now();
    report("first_frame_since_start", Milliseconds(firstFrame - started.process).count(), "ms");
    report("first_frame_since_main", Milliseconds(firstFrame - started.main).count(), "ms");
    // The log has not been cleared yet, so its front is the very first frame; the wait above
    // guarantees that it exists.
    report("first_frame_cost", Milliseconds(application.frames().front().duration).count(), "ms");

    const AppModels& models = container.models();
    auto& repository = models.get<SensorRepository>();
    auto& recorder = models.get<DataRecorder>();
    // Only starts the work. The wait below runs the event loop that carries it forward.
    startWithoutWaiting(addSensors(repository, options.serialPorts));
    if (!runUntil([&] { return allStreaming(repository); }, std::chrono::seconds{30})) {
        std::fputs("app_streaming: the eight sensors did not start streaming\n", stderr);
        return 1;
    }
    // Done once the sensors stream, because findChildren returns only the cards that exist at that
    // moment.
    for (SensorCard* card : container.root().findChildren<SensorCard*>()) {
        card->setMode(options.mode);
    }
    // Wired sensors stream at the rate their simulators were started with.
    if (options.serialPorts.empty()) {
        // A rate of 10 gives a speed-up of 1, and 100 gives 10. Set only after every sensor
        // streams, so that connecting runs at normal speed.
        sensorsLoop.setSpeedUp(options.readingsPerSecond / 10);
    }
    // Declared before the subscriptions, so it outlives them: the listeners write to it by
    // reference.
    std::size_t readings = 0;
    std::vector<Subscription> counting;
    for (const auto& sensor : repository.sensors()) {
        counting.push_back(sensor->addListener([&readings] { ++readings; }));
    }
    // Lets the new mode and rate settle; what happens in these seconds is left out of the figures.
    runFor(std::chrono::seconds{3});
    // A soak replaces everything below, so viewers, snapshots, export and switches do not take
    // part in it.
    if (options.soak.count() > 0) {
        return soak(application, options, models);
    }

    // The class view on loopback, its viewers in a process of their own beside this one.
    QProcess viewers;
    if (options.viewers > 0) {
        QString error;
        ClassViewService& classView = container.classView();
        if (!classView.start(QHostAddress(QHostAddress::LocalHost), error)) {
            std::fprintf(stderr, "app_streaming: the class view did not start: %s\n",
                         qPrintable(error));
            return 1;
        }
        // The child's error messages appear directly on this program's stderr, while its standard
        // output is held back until it is read below.
        viewers.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The viewers' program accepts 1 to 120 seconds, so --seconds has to stay within that
        // range when viewers are requested.
        viewers.start(QCoreApplication::applicationDirPath() + "/quorvel_class_view_viewers",
                      {classView.server().address().toString(), QString::number(options.viewers),
                       QString::number(options.streaming.count())});
        // Longer than the 10 s the viewers' program itself allows for connecting.
        if (!runUntil([&] { return classView.server().viewerCount() == options.viewers; },
                      std::chrono::seconds{15})) {
            std::fputs("app_streaming: the class view's viewers did not connect\n", stderr);
            return 1;
        }
        report("class_view_viewers", classView.server().viewerCount(), "");
    }

    // Frames and readings are reset right before the clocks are read, so that counts and elapsed
    // time cover the same span.
    application.clearFrames();
    readings = 0;
    const auto cpuBefore = process_usage::cpuTime();
    const auto wallBefore = Clock::now();
    runFor(options.streaming);
    const auto wallAfter = Clock::now();
    const auto cpuAfter = process_usage::cpuTime();
    const double seconds = std::chrono::duration<double>(wallAfter - wallBefore).count();
    const FrameFigures streaming = framesBetween(application.frames(), wallBefore, wallAfter);
    report("readings_per_second", static_cast<double>(readings) / seconds, "/s");
    // 100 % is one core fully used: 5 s of CPU time in 20 s of streaming gives 25 %. Work on
    // several threads can exceed 100. The viewers run in their own process and are not included.
    report("cpu_of_one_core",
           100.0 * std::chrono::duration<double>(cpuAfter - cpuBefore).count() / seconds, "%");
    report("frames_per_second", static_cast<double>(streaming.count) / seconds, "/s");
    report("frame_median", streaming.medianMs, "ms");
    report("frame_max", streaming.maxMs, "ms");
    report("frame_cpu_median", streaming.medianCpuMs, "ms");
    report("widgets_painted_per_frame", streaming.medianPaintedWidgets, "");
    report("rss_steady", static_cast<double>(process_usage::residentKiB()) / 1024.0, "MiB");
    // The peak since the process started, start-up included, taken before snapshots and export can
    // raise it. Comparing it with rss_peak at the end shows what the later phases added.
    report("rss_peak_streaming", static_cast<double>(process_usage::peakResidentKiB()) / 1024.0,
           "MiB");
    if (options.viewers > 0) {
        // The viewers count for the same number of seconds but begin on their own clock, so they
        // may finish a little after the streaming span.
        if (!runUntil([&] { return viewers.state() == QProcess::NotRunning; },
                      std::chrono::seconds{30})) {
            std::fputs("app_streaming: the class view's viewers did not finish\n", stderr);
            return 1;
        }
        std::fputs(viewers.readAllStandardOutput().constData(), stdout);
        container.classView().stop();
    }

    std::vector<double> recordCalls;
    for (int snapshot = 0; snapshot < 30; ++snapshot) {
        // Only the call itself is timed. The 50 ms that follow let the application handle the
        // consequences before the next call, so they do not pile up.
        const auto before = Clock::now();
        if (!repository.recordSnapshot()) {
            std::fputs("app_streaming: a snapshot was not recorded\n", stderr);
            return 1;
        }
        recordCalls.push_back(Microseconds(Clock::now() - before).count());
        runFor(std::chrono::milliseconds{50});
    }
    report("record_snapshot", median(recordCalls), "us");

    // Tops the recorder up after the 30 timed snapshots, so that the export works on a full one.
    // No events are handled in this loop; the pause after it lets the interface catch up before
    // the export is timed.
    while (recorder.records().size() < DataRecorder::maxRecords) {
        static_cast<void>(repository.recordSnapshot());
    }
    runFor(std::chrono::milliseconds{200});
    std::optional<std::filesystem::path> saved;
    bool exported = false;
    const auto exportStart = Clock::now();
    startWithoutWaiting(exportRows(recorder, saved, exported));
    // The wait has to come first, since saved is filled in while it runs. An export that failed
    // also ends the wait, and is then recognised by the empty saved.
    if (!runUntil([&] { return exported; }, std::chrono::seconds{30}) || !saved) {
        std::fputs("app_streaming: the export did not finish\n", stderr);
        return 1;
    }
    report("export_5000_rows", Milliseconds(Clock::now() - exportStart).count(), "ms");
    report("export_file_size", static_cast<double>(std::filesystem::file_size(*saved)) / 1024.0,
           "KiB");

    // Keeps repaints left over from the export out of the theme figures.
    runFor(std::chrono::milliseconds{500});
    application.clearFrames();
    const auto themeStart = Clock::now();
    // Thread CPU time next to wall time shows whether a slow call was working or waiting. Both
    // cover only the call; the repaints it causes are measured as frames below.
    const auto themeCpuStart = process_usage::threadCpuTime();
    models.get<ThemeController>().setMode(ThemeMode::dark);
    report("theme_switch_call", Milliseconds(Clock::now() - themeStart).count(), "ms");
    report("theme_switch_call_cpu",
           Milliseconds(process_usage::threadCpuTime() - themeCpuStart).count(), "ms");
    runFor(std::chrono::milliseconds{400});
    // Counts frames that start within 300 ms of the switch, although events run for 400 ms: one
    // starting at 290 ms can still finish and be logged, while one starting at 310 ms is left out.
    const FrameFigures theme = framesBetween(application.frames(), themeStart,
                                             themeStart + std::chrono::milliseconds{300});
    report("theme_transition_frames", static_cast<double>(theme.count), "");
    report("theme_transition_frame_median", theme.medianMs, "ms");
    report("theme_transition_frame_max", theme.maxMs, "ms");
    report("theme_transition_frame_cpu_median", theme.medianCpuMs, "ms");
    report("theme_transition_frame_cpu_max", theme.maxCpuMs, "ms");

    application.clearFrames();
    const auto languageStart = Clock::now();
    const auto languageCpuStart = process_usage::threadCpuTime();
    models.get<LocaleController>().setEnglish(true);
    report("language_switch_call", Milliseconds(Clock::now() - languageStart).count(), "ms");
    report("language_switch_call_cpu",
           Milliseconds(process_usage::threadCpuTime() - languageCpuStart).count(), "ms");
    runFor(std::chrono::milliseconds{300});
    // The span opens before the call, so a frame painted during the call would count too.
    const FrameFigures language = framesBetween(application.frames(), languageStart,
                                                languageStart + std::chrono::milliseconds{300});
    report("language_switch_frame_max", language.maxMs, "ms");
    report("language_switch_frame_cpu_max", language.maxCpuMs, "ms");

    report("rss_peak", static_cast<double>(process_usage::peakResidentKiB()) / 1024.0, "MiB");
    return 0;
}

}  // namespace
}  // namespace quorvel

int main(int argc, char* argv[]) {
    // The process start is worked out backwards, by subtracting the age of the process from the
    // current time; its precision is that of sinceProcessStart.
    const quorvel::StartTimes started{
        std::chrono::steady_clock::now() - quorvel::process_usage::sinceProcessStart(),
        std::chrono::steady_clock::now()};
    const std::optional<quorvel::Options> options = quorvel::parseOptions(argc, argv);
    if (!options) {
        std::fputs(
            "usage: quorvel_app_bench [--rate 10|100] [--seconds N] [--width W] [--height H]\n"
            "                         [--mode trend] [--soak MINUTES] [--viewers N]\n"
            "                         [--serial-ports PATH:PATH:... (eight)]\n",
            stderr);
        return 2;
    }
    // Before the application is created, so that Qt already finds the changed environment.
    const std::filesystem::path home = quorvel::useThrowawayHome();
    int exitCode = 0;
    {
        // Qt is shown only the program name, so it does not interpret the benchmark's own options.
        // QApplication keeps a reference to this count, so the variable has to outlive it.
        int qtArgc = 1;
        quorvel::FrameTimingApplication application(qtArgc, argv);
        QApplication::setOrganizationName(QStringLiteral("Pelzar"));
        QApplication::setApplicationName(QStringLiteral("Quorvel"));
        QApplication::setWindowIcon(quorvel::appIcon());
        // Closing the window must not quit the application, as that would also end the event loops
        // that runFor waits in and cut the measured spans short.
        QApplication::setQuitOnLastWindowClosed(false);
        exitCode = quorvel::run(application, *options, started);
    }
    // Runs after the block above has destroyed the application, so that nothing written during its
    // shutdown is left behind. It is reached after a failed run too, since run reports failure by
    // its return value.
    std::filesystem::remove_all(home);
    return exitCode;
}
